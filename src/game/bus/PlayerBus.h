#pragma once
// The bus the player drives in this level, as the level knows it: the object and its bus
// component. The bus's own parts, the stops and the activities read it when they act, so a bus
// swapped in meanwhile is seen at once. The level controller provides it (game/core/LevelLink.h).

namespace engine {
class GameObject;
}

namespace game {

class myController;

class PlayerBus {
 public:
  virtual ~PlayerBus() = default;
  // The level's current bus object, or nullptr.
  virtual engine::GameObject* busObject() const = 0;
  // The bus component of that bus, or nullptr.
  virtual myController* busController() const = 0;
};

}  // namespace game
