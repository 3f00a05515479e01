#pragma once
// How the passenger and stop components find the level's shared objects: the level controller,
// the bus being boarded and the parts of the level that sit on the controller's object. Every
// lookup is made when needed, so a bus or controller replaced meanwhile is seen at once.

#include "engine/core/GameObject.h"

namespace engine {
class World;
}

namespace game {

class CareerJobs;
class CourtesyStops;
class GameHandler;
class StopCabinActions;
class myController;

class PassengerLinks {
 public:
  // GameHandler::Instance, or the scene's controller when the instance is not set yet.
  static GameHandler* Handler(engine::World& world);
  // The level controller's current bus object, or nullptr.
  static engine::GameObject* CurrentBus(engine::World& world);
  // The bus component of the current bus, or nullptr.
  static myController* Bus(engine::World& world);
  static StopCabinActions* Cabin(engine::World& world);
  static CareerJobs* Jobs(engine::World& world);
  static CourtesyStops* Courtesy(engine::World& world);

 private:
  template <class T>
  static T* OnHandler(engine::World& world);
};

}  // namespace game
