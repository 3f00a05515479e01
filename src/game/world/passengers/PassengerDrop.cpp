/*
 * Switches on the listed walkers in Start and skips empty slots.
 */
#include "game/world/passengers/PassengerDrop.h"

#include "engine/core/Registry.h"

namespace game {

void PassengerDrop::Start() {
  for (const auto& walker : passengers) {
    if (!walker) continue;
    // This is the walk-in flag, so the walker follows Waypoints, not WaypointsExit.
    walker->active = true;
    walker->ChangeAnimation(AiState::Walking);
  }
}

void PassengerDrop::Register(engine::Registry& registry) {
  registry.Add<PassengerDrop>("PassengerDrop").Field("passengers", &PassengerDrop::passengers);
}

}  // namespace game
