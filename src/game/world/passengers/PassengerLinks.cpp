/*
 * Asks the level's PlayerBus for the bus object or its controller on every call and caches
 * nothing, so callers have to check for nullptr each time.
 */
#include "game/world/passengers/PassengerLinks.h"

#include "game/bus/PlayerBus.h"
#include "game/core/LevelLink.h"

namespace game {

engine::GameObject* PassengerLinks::CurrentBus(const engine::World& world) {
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world);
  return level != nullptr ? level->busObject() : nullptr;
}

myController* PassengerLinks::Bus(const engine::World& world) {
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world);
  return level != nullptr ? level->busController() : nullptr;
}

}  // namespace game
