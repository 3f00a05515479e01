/*
 * Registers a menu entry's title, cost, item list and picture by name; the class holds data and no
 * behaviour.
 */
#include "game/world/activities/Meals.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace game {

void Meals::Register(engine::Registry& registry) {
  registry.Add<Meals>("Meals")
      .Field("MealName", &Meals::MealName)
      .Field("cost", &Meals::cost)
      .Field("mealsName", &Meals::mealsName)
      .Field("s", &Meals::s);
}

}  // namespace game
