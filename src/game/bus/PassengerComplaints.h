#pragma once
// What the bus tells the passengers' request and complaint system. That component sits on the level
// controller's object and implements this; a level without it skips these steps.

namespace game {

class PassengerComplaints {
 public:
  virtual ~PassengerComplaints() = default;
  // Everyone is seated: the passengers start asking for things (air conditioning, food, music, ...).
  virtual void RandomRequirment() = 0;
  // The bus hit something hard: a passenger complains (the system limits how often).
  virtual void Accident() = 0;
};

}  // namespace game
