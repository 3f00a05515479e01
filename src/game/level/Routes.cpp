/*
 * Binds the job board row's six labels and its button object to their scene names; the row only
 * holds references and fills nothing in itself.
 */
#include "game/level/Routes.h"

#include "engine/core/Registry.h"

namespace game {

void Routes::Register(engine::Registry& registry) {
  registry.Add<Routes>("Routes")
      .Field("distance", &Routes::distance)
      .Field("station1", &Routes::station1)
      .Field("station2", &Routes::station2)
      .Field("price", &Routes::price)
      .Field("PassengerCount", &Routes::PassengerCount)
      .Field("companyName", &Routes::companyName)
      .Field("TakeJob", &Routes::TakeJob);
}

}  // namespace game
