#pragma once
// The passengers' and stops' shortcut to the bus being boarded: the level's player bus
// (bus/PlayerBus.h), looked up when needed, so a bus replaced meanwhile is seen at once. Every
// other part of the level they talk to is found through LevelLink (game/core/LevelLink.h).

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class myController;

class PassengerLinks {
 public:
  // The level's current bus object, or nullptr.
  static engine::GameObject* CurrentBus(const engine::World& world);
  // The bus component of the current bus, or nullptr.
  static myController* Bus(const engine::World& world);
};

}  // namespace game
