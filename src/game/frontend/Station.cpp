/*
 * Ties a station's display fields to their names in the registry and adds no operations. A new
 * figure, picture or button needs its Field entry here as well as its member in the class.
 */
#include "game/frontend/Station.h"

#include "engine/core/Registry.h"

namespace game {

void Station::Register(engine::Registry& registry) {
  registry.Add<Station>("Station")
      .Field("totalBus", &Station::totalBus)
      .Field("passengerCount", &Station::passengerCount)
      .Field("needScreen", &Station::needScreen)
      .Field("needMeal", &Station::needMeal)
      .Field("statusImg", &Station::statusImg)
      .Field("name", &Station::name)
      .Field("QualityStarts", &Station::QualityStarts)
      .Field("UpgradeBtn", &Station::UpgradeBtn)
      .Field("UnlockBtn", &Station::UnlockBtn)
      .Field("UpgradePrice", &Station::UpgradePrice);
}

}  // namespace game
