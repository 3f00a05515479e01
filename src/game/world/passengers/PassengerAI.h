#pragma once
// A passenger who walks from a stop into the bus along a chain of waypoints and takes a seat: a
// quarter of a second after stopping it tells the bus, becomes a child of the bus and is hidden, and
// the bus shows its own seated figures instead. Or one who walks out of the bus along an exit route
// and, a quarter of a second after stopping at its end, goes into the station: hidden where it
// stopped, outside the bus, which is not told. Each walk starts at its route's first point: the walk
// in at Waypoints[0], the walk out at the last point of WaypointsExit (inside the bus). Callers set
// Waypoints (or WaypointsExit), currentTarget and active (or activenew), then call Move().

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/AiState.h"

namespace engine {
class Registry;
}

namespace game {

class PassengerAI : public engine::Component {
 public:
  using PointList = std::vector<engine::Ref<engine::GameObject>>;

  // Seconds (game time) between stopping at the end of a walk and taking the seat (or going into
  // the station).
  static constexpr float kSeatDelay = 0.25f;

  engine::Ref<engine::Animator> anim;             // triggers "Idle", "Sit" and "Walk"
  engine::Ref<engine::GameObject> currentTarget;  // first point of the route; only measured
  AiState currentState = AiState::Idle;
  engine::Ref<engine::GameObject> sittingPos;  // seat point given by the drop-off; not walked to
  bool active = false;                         // walking in along Waypoints
  bool activenew = false;                      // walking out along WaypointsExit
  PointList Waypoints;                         // the walk-in route
  PointList WaypointsExit;                     // the exit route, walked from a high index down to 0
  float speed = 2.0f;                          // metres per second
  bool picked = false;                         // read by no operation

  // Starts an idle walker: Walking, trigger "Walk". A walker already walking (or seated) is left alone.
  void Move();
  // Fires the state's trigger on anim: "Idle", "Sit" or "Walk".
  void ChangeAnimation(AiState state);
  // Takes the seat: tells the bus, becomes a child of the bus and is hidden.
  void Sit();

  // Gives an animator left without a controller the walkers' one.
  void Awake() override;
  void Update() override;

  // Metres to currentTarget as last measured while walking.
  float distanceToTarget() const { return distanceFromDistination; }
  // Index of the waypoint being approached.
  int waypointIndex() const { return currentPoint; }
  // The walk has ended and the seat (or the station) is reached a moment later.
  bool seatPending() const { return oneTime; }

  static void Register(engine::Registry& registry);

 private:
  // Puts a walk that has just been switched on at its route's first point; a route handed over
  // while its walk goes on keeps the point reached.
  void BeginWalks();
  void WalkIn(float seconds);
  void WalkOut(float seconds);
  void MeasureTarget();
  // The end of a walk: idle now, kSeatDelay later the seat (`intoBus`) or the station, once.
  void Stop(bool intoBus);
  void GoIntoStation();

  float distanceFromDistination = 0.0f;
  bool oneTime = false;
  int currentPoint = 0;
  bool walkingIn_ = false;   // active, as seen by the last walking frame
  bool walkingOut_ = false;  // activenew, likewise
};

}  // namespace game
