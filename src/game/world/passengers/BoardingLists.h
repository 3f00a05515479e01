#pragma once
// The level's boarding lists as the stops and the arrival's unloading see them: the walkers the
// doors' boarding routine sends in through each door, and whether the doors stand open. The level
// controller provides it (game/core/LevelLink.h).

#include <vector>

#include "engine/core/Ref.h"

namespace game {

class PassengerAI;

class BoardingLists {
 public:
  using WalkerList = std::vector<engine::Ref<PassengerAI>>;

  virtual ~BoardingLists() = default;
  // Walkers that board through the front door; a stop fills it, the unloading empties it.
  virtual WalkerList& frontDoorPassengers() = 0;
  // Walkers that board through the middle door.
  virtual WalkerList& midDoorPassengers() = 0;
  // The bus's doors are open.
  virtual bool doorsOpen() const = 0;
};

}  // namespace game
