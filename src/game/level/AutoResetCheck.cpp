#include "game/level/AutoResetCheck.h"

namespace game {

AutoResetCheck::Reason AutoResetCheck::Step(const BusReading& bus, float seconds) {
  // Stuck: counts only while the throttle is pressed (waiting at a light is not being stuck), and
  // keeps counting across a let-off, so pumping the pedal against a wall still ends in a reset.
  if (!standing_ || glm::distance(bus.position, stoodAt_) > kStuckMetres) {
    stoodAt_ = bus.position;
    standing_ = true;
    tryingFor_ = 0.0f;
  }
  if (bus.throttle >= kThrottle) tryingFor_ += seconds;

  overturnedFor_ = bus.up.y < kOverturnedUp ? overturnedFor_ + seconds : 0.0f;
  offRoadFor_ = bus.roadKnown && bus.roadDistance > kOffRoadMetres ? offRoadFor_ + seconds : 0.0f;

  Reason reason = Reason::None;
  if (overturnedFor_ >= kOverturnedSeconds) {
    reason = Reason::Overturned;
  } else if (offRoadFor_ >= kOffRoadSeconds) {
    reason = Reason::OffRoad;
  } else if (tryingFor_ >= kStuckSeconds) {
    reason = Reason::Stuck;
  }
  if (reason != Reason::None) Restart();
  return reason;
}

void AutoResetCheck::Restart() {
  tryingFor_ = 0.0f;
  standing_ = false;
  overturnedFor_ = 0.0f;
  offRoadFor_ = 0.0f;
}

const char* AutoResetCheck::Text(Reason reason) {
  switch (reason) {
    case Reason::Stuck: return "stuck";
    case Reason::Overturned: return "overturned";
    case Reason::OffRoad: return "off the road";
    case Reason::None: break;
  }
  return "fine";
}

}  // namespace game
