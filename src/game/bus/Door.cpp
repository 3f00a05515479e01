/*
 * Makes the Open flag and its flip reachable by name through the registry.
 */
#include "game/bus/Door.h"

#include "engine/core/Registry.h"

namespace game {

void Door::Register(engine::Registry& registry) {
  registry.Add<Door>("Door").Field("Open", &Door::Open).Op("OpenDoor", &Door::OpenDoor);
}

}  // namespace game
