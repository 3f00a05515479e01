/*
 * Publishes the five data fields of a menu entry to the engine registry by name, for scene data to
 * fill; no behaviour here.
 */
#include "game/bus/WheelItems.h"

#include "engine/core/Registry.h"

namespace game {

void WheelItems::Register(engine::Registry& registry) {
  registry.Add<WheelItems>("WheelItems")
      .Field("Item", &WheelItems::Item)
      .Field("Blinker", &WheelItems::Blinker)
      .Field("currentStatus", &WheelItems::currentStatus)
      .Field("availble", &WheelItems::availble)
      .Field("rotateValue", &WheelItems::rotateValue);
}

}  // namespace game
