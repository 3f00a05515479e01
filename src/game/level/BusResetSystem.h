#pragma once
// Puts the player's bus back on the road when it is stuck, upside down or has left the road: at
// the road point nearest to it, 4 m up, facing the point after it. The route lines hand over
// their points as the level starts (ResetPoints). Asked by the reset button and the reset zones,
// and by itself when its check (AutoResetCheck) finds the bus stuck, overturned or off the
// navigation mesh for a few seconds. Every reset writes a log line "reset (WHY): bus put back at
// (x, y, z)".

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/level/AutoResetCheck.h"
#include "game/modes/ResetPoints.h"

namespace engine {
class Registry;
}

namespace game {

class BusResetSystem : public engine::Component, public ResetPoints {
 public:
  static constexpr float kDropHeight = 4.0f;          // metres above the point the bus is put back
  static constexpr float kTrafficClearRadius = 5.0f;  // metres around the bus cleared of traffic cars

  engine::Ref<engine::GameObject> player;               // the bus; handed over by the level start-up
  std::vector<engine::Ref<engine::GameObject>> points;  // road points, in route order
  engine::Ref<engine::GameObject> point;                // kept for the scene; not used
  bool automatic = true;                                // puts the bus back by itself when the check says so

  void FixedUpdate() override;

  // Back at the nearest point; does nothing while there is no point.
  void ResetBus();
  // The point nearest to `player`; the earlier of two at the same distance. Null for none.
  engine::GameObject* resetPoint() const;
  // Sets NextPoint: the point after the nearest one.
  void resetPointRotation();
  engine::GameObject* nextPoint() const { return NextPoint.Get(); }
  int resetCount() const { return resetCount_; }
  // Why the last reset happened: "asked", or the check's reason ("stuck", ...); empty before any.
  const std::string& lastReason() const { return lastReason_; }

  void AddResetPoint(engine::Ref<engine::GameObject> road) override { points.push_back(std::move(road)); }

  static void Register(engine::Registry& registry);

 private:
  // The reset itself; `why` goes into the log line. False when there was no point to put the bus on.
  bool Reset(std::string_view why);
  // The bus as the check sees it this step; false when it is not the player's to drive just now
  // (held still by a section's loading panel, the level over).
  bool Read(BusReading& reading) const;

  engine::Ref<engine::GameObject> NextPoint;
  int resetCount_ = 0;
  std::string lastReason_;
  AutoResetCheck check_;
};

}  // namespace game
