#pragma once
// What the stops need from the courtesy levels: whether the level is a school-bus run (children
// board instead of adults) and the count of stops reached. Found on the level controller's object.

namespace game {

class CourtesyStops {
 public:
  virtual ~CourtesyStops() = default;
  // The school-bus variant of the courtesy levels is being played.
  virtual bool SchoolBusLevel() const = 0;
  // One more stop has been reached.
  virtual void StopObtained() = 0;
};

}  // namespace game
