#pragma once
// What the job buttons need from the career level script: filling the job board, showing the route
// instruction of the stored route, and each station's destination zone. Found on the level
// controller's object.

#include "engine/core/GameObject.h"

namespace game {

class CareerJobs {
 public:
  virtual ~CareerJobs() = default;
  // Fills the job board's rows for the departure station.
  virtual void CreateRoute() = 0;
  // Shows the instruction objects of the record's currentPath; a key it does not know shows nothing.
  virtual void ActiveInstruction() = 0;
  // The destination zone of station `station`, or nullptr when there is no such station.
  virtual engine::GameObject* DestinationPoint(int station) = 0;
};

}  // namespace game
