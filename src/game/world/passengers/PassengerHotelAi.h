#pragma once
// A walker of the hotel cutscene: it walks its route and then stands where it stopped, idle and
// visible, facing its last waypoint. It takes no seat.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/AiState.h"

namespace engine {
class Registry;
}

namespace game {

class PassengerHotelAi : public engine::Component {
 public:
  using PointList = std::vector<engine::Ref<engine::GameObject>>;

  // The same fields as a boarding walker; WaypointsExit, activenew, sittingPos and picked serve nothing.
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> currentTarget;  // Waypoints[0] from the start
  AiState currentState = AiState::Idle;
  engine::Ref<engine::GameObject> sittingPos;
  bool active = false;
  bool activenew = false;
  PointList Waypoints;
  PointList WaypointsExit;
  float speed = 2.0f;  // metres per second
  bool picked = false;

  // Fires the state's trigger on anim: "Idle", "Sit" or "Walk".
  void ChangeAnimation(AiState state);

  void Awake() override;
  void Start() override;
  void Update() override;

  int waypointIndex() const { return currentPoint; }

  static void Register(engine::Registry& registry);

 private:
  float distanceFromDistination = 0.0f;
  bool oneTime = false;
  int currentPoint = 0;
};

}  // namespace game
