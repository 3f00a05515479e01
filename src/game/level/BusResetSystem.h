#pragma once
// Puts the player's bus back on the road when it is stuck, upside down or has left the road: at
// the road point nearest to it, 4 m up, facing the point after it. The route lines hand over
// their points as the level starts (ResetPoints).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/modes/ResetPoints.h"

namespace engine {
class Registry;
}

namespace game {

class BusResetSystem : public engine::Component, public ResetPoints {
 public:
  static constexpr float kDropHeight = 4.0f;  // metres above the point the bus is put back

  engine::Ref<engine::GameObject> player;               // the bus; handed over by the level start-up
  std::vector<engine::Ref<engine::GameObject>> points;  // road points, in route order
  engine::Ref<engine::GameObject> point;                // kept for the scene; not used

  // Back at the nearest point; does nothing while there is no point.
  void ResetBus();
  // The point nearest to `player`; the earlier of two at the same distance. Null for none.
  engine::GameObject* resetPoint() const;
  // Sets NextPoint: the point after the nearest one.
  void resetPointRotation();
  engine::GameObject* nextPoint() const { return NextPoint.Get(); }
  int resetCount() const { return resetCount_; }

  void AddResetPoint(engine::Ref<engine::GameObject> road) override { points.push_back(std::move(road)); }

  static void Register(engine::Registry& registry);

 private:
  engine::Ref<engine::GameObject> NextPoint;
  int resetCount_ = 0;
};

}  // namespace game
