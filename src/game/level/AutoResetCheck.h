#pragma once
// Tells, one physics step at a time, when the player's bus needs putting back on the road by the
// reset service without the player asking: stuck (the throttle pressed and no progress), upside
// down or on its side, or off the drivable surface. Each state must last a few seconds, so a bus
// that is briefly airborne over a kerb or tilts in a bend is left alone.

#include <glm/glm.hpp>

namespace game {

// What the check sees of the bus in one step.
struct BusReading {
  glm::vec3 position{0.0f};        // metres, world
  glm::vec3 up{0.0f, 1.0f, 0.0f};  // the bus's own up axis in the world
  float throttle = 0.0f;           // 0..1, what reached the engine this step (0 with it off)
  bool roadKnown = false;          // whether the level has a drivable surface to measure against
  float roadDistance = 0.0f;       // metres to the nearest drivable point, across the ground
};

class AutoResetCheck {
 public:
  enum class Reason { None, Stuck, Overturned, OffRoad };

  static constexpr float kThrottle = 0.3f;      // pressed at least this far counts as trying
  static constexpr float kStuckMetres = 2.0f;   // moving this far from where it stood is progress
  static constexpr float kStuckSeconds = 6.0f;  // seconds of throttle without progress
  static constexpr float kOverturnedUp = 0.5f;  // up axis below this height: tilted past 60 degrees
  static constexpr float kOverturnedSeconds = 3.0f;
  static constexpr float kOffRoadMetres = 10.0f;  // farther than this from the drivable surface
  static constexpr float kOffRoadSeconds = 3.0f;

  // Takes one step of `seconds`; the reason the bus needs a reset once a state has lasted, else
  // None. After a reason the check starts over.
  Reason Step(const BusReading& bus, float seconds);
  // Forgets what it has seen (after a reset, or when the bus is not the player's to drive).
  void Restart();

  static const char* Text(Reason reason);

 private:
  float tryingFor_ = 0.0f;  // seconds of throttle since the bus last made progress
  glm::vec3 stoodAt_{0.0f};
  bool standing_ = false;  // stoodAt_ holds where the current stretch of throttle began
  float overturnedFor_ = 0.0f;
  float offRoadFor_ = 0.0f;
};

}  // namespace game
