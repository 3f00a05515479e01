#pragma once
// The marked spot where the bus is parked for a tyre change, as the bus sees it when the change is
// over. The tyre-change zone component implements it; the bus finds it in the scene (active or
// not), so a level without the zone skips the step.

namespace game {

class TireChangeZone {
 public:
  virtual ~TireChangeZone() = default;
  // Hides the traffic cones put around the bus for the change.
  virtual void HideCones() = 0;
};

}  // namespace game
