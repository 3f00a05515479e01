#pragma once
// A computer driver: follows a path of waypoints at a target speed, slows before bends, keeps to
// its lane (an offset to the right of the path's centre line) and stops at a stop point. Race
// opponents and the autoplay use it. Fills only its vehicle's controls.
//
// The path is `waypointObjects` (their positions, read every step, so moving markers work) when
// any are set, else `waypoints`; a stop point (StopAt) is its last point. An open path (no `loop`)
// or one with a stop point ends there, and the driver brakes to a halt at its end. With `loop` and
// no stop point the path closes from the last waypoint to the first. The lane offset shifts every
// point to the right of the way through it.
// Switched on and off with `driving` (StartDriving / StopDriving); switched off it releases the
// throttle and holds the brake.
//
// Racing (every part off by default, so a driver set up without them drives as it always did):
// - `overtake`: vehicles carrying one of these tags are followed at their speed and, on a straight,
//   passed on a side that is clear (within `roadHalfWidth`), moving back in once `passingGap`
//   metres ahead of them;
// - `raceLine`: bend speeds from the path's curvature ahead (braking points from those speeds and
//   the braking it plans with), and the inside of a bend taken within the road;
// - `recover`: from a spin, a stop against something, being stuck or off the road it reverses with
//   counter-steer and goes on; turned over or lost it is put back on its path behind where it was;
// - `skill` scales the targets it drives to (speed, bend grip, braking), never the vehicle;
// and with any of them on it never asks for more than its vehicle's top speed (`maxspeed`).

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/VehicleControls.h"

namespace engine {
class Registry;
}

namespace vehicle {

class VehicleController;

class ComputerDriver : public engine::Component {
 public:
  engine::Ref<VehicleController> vehicle;  // empty: the VehicleController on this object
  bool driving = true;
  std::vector<glm::vec3> waypoints;  // world metres
  std::vector<engine::Ref<engine::GameObject>> waypointObjects;
  bool loop = false;
  float targetSpeed = 50.0f;        // km/h on a straight
  float minimumBendSpeed = 15.0f;   // km/h through the sharpest bend
  float lateralGrip = 2.5f;         // m/s^2 of sideways pull it accepts in a bend (sets bend speeds)
  float laneOffset = 0.0f;          // metres to the right of the path's centre line
  float reachRadius = 6.0f;         // metres: a waypoint counts as passed this close
  float lookAhead = 8.0f;           // metres of path ahead it steers toward, at walking pace
  float lookAheadPerSpeed = 0.6f;   // plus this many metres per m/s
  float comfortableBraking = 2.5f;  // m/s^2 it plans to stop with
  bool hasStopPoint = false;        // stop at stopPoint (or the end of an open path)
  glm::vec3 stopPoint{0.0f};
  float stopTolerance = 0.75f;  // metres: close enough to the stop point to brake to a halt
  // What it brakes for on its path ahead: colliders whose object (or body) carries one of these
  // tags, found with rays along the path from its front bumper; it keeps obstacleGap metres short
  // of them. Empty: it looks for nothing.
  std::vector<std::string> yieldTo{"Traffic"};
  float frontDistance = 6.0f;  // metres from the vehicle's origin to its front bumper
  float obstacleGap = 5.0f;    // metres it stays behind what it yields to
  float probeHeight = 0.8f;    // metres above the vehicle's origin the rays run

  // --- Racing ---
  // Scales targetSpeed, lateralGrip and comfortableBraking (1: as set). The vehicle is untouched.
  float skill = 1.0f;
  std::vector<std::string> overtake;  // tags of the vehicles it passes; empty: it passes nothing
  float roadHalfWidth = 0.0f;         // metres from the centre line to the road's edge; 0: no room
  float edgeClearance = 0.75f;        // metres it keeps from the road's edge
  float vehicleWidth = 2.55f;         // metres
  float rearDistance = 6.0f;          // metres from the vehicle's origin to its rear bumper
  float passingGap = 8.0f;            // metres clear behind the one it passed before it moves back
  float sideGap = 1.2f;               // metres of air beside the one it passes
  float passingStraight = 120.0f;     // metres of nearly straight path it wants ahead to pass
  bool raceLine = false;
  bool recover = false;
  float stuckTime = 2.5f;      // seconds nearly at rest while meaning to drive that count as stuck
  float lostDistance = 40.0f;  // metres from its path that count as lost

  // --- Racing state (read only) ---
  float passOffset = 0.0f;  // metres it is out of its lane to pass (to the right when positive)
  bool passing = false;     // out to pass, or moving back in
  int passes = 0;           // vehicles passed and moved back in ahead of
  bool reversing = false;   // backing out of a spin, a wall or a stop
  int recoveries = 0;       // times it backed out
  int resets = 0;           // times it was put back on its path

  // --- State (read only) ---
  int currentWaypoint = 0;         // the waypoint it is heading for
  bool stopped = false;            // it has come to rest at the stop point (or the end of the path)
  float obstacleDistance = -1.0f;  // metres from its front to what it yields to, -1 for nothing seen

  void StartDriving() { driving = true; }
  void StopDriving() { driving = false; }
  // Heads for `point` and stops there (world metres).
  void StopAt(const glm::vec3& point);
  void ClearStop() {
    hasStopPoint = false;
    stopped = false;
  }
  void SetWaypoints(std::vector<glm::vec3> points);
  // The path in the driver's lane (world metres): the waypoints, then the stop point if any, each
  // shifted by the lane offset.
  std::vector<glm::vec3> Path() const;
  // Whether the path closes on itself (loop without a stop point).
  bool Closed() const { return loop && !hasStopPoint; }

  void FixedUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  struct Axles {
    glm::vec3 rear{0.0f};    // middle of the unsteered wheels' mounts, vehicle space
    float wheelbase = 5.0f;  // metres from there to the steered axle
  };
  static Axles AxlesOf(const VehicleController& v);
  // Steering (-1..1) that takes the rear axle on an arc through `target` (world metres).
  static float PursuitSteer(const VehicleController& v, const Axles& axles, const glm::vec3& target);
  VehicleController* Target() const;
  std::vector<glm::vec3> CentreLine() const;
  void AdvanceWaypoint(const std::vector<glm::vec3>& path, const glm::vec3& position);
  glm::vec3 SteerTarget(const std::vector<glm::vec3>& path, const glm::vec3& position, float ahead) const;
  float BendSpeed(const std::vector<glm::vec3>& path, const glm::vec3& position, float ahead) const;
  float RemainingDistance(const std::vector<glm::vec3>& path, const glm::vec3& position) const;
  // Metres along the path from the front bumper to the nearest thing it yields to within `reach`,
  // or -1.
  float ObstacleAhead(const VehicleController& v, const std::vector<glm::vec3>& path, float reach) const;
  int Wrap(int index, int count) const;

  // Racing: the car ahead found by the path probe, passing, the race line and recovery.
  struct Ahead {
    float distance = -1.0f;                      // metres from the front bumper along the path, -1 for nothing
    const engine::GameObject* object = nullptr;  // the rigid body's object
    bool passable = false;                       // it carries an `overtake` tag
  };
  bool Racing() const { return !overtake.empty() || raceLine || recover; }
  Ahead ProbeAhead(const VehicleController& v, const std::vector<glm::vec3>& path, float reach) const;
  std::vector<glm::vec3> Offset(std::vector<glm::vec3> line, float offset) const;
  // Speed (km/h) its lane allows from the path's curvature ahead, braking comfortably for each
  // bend in time.
  float RaceLineSpeed(const std::vector<glm::vec3>& path, const glm::vec3& position, float ahead, float speedKmh) const;
  // Metres to shift the steering target toward the inside of the bend it is in or coming to.
  glm::vec3 CutBend(const std::vector<glm::vec3>& path, const glm::vec3& target, float ahead) const;
  // Degrees the path turns over the next `metres`, from the way it is heading.
  float TurnAhead(const std::vector<glm::vec3>& path, const glm::vec3& position, const glm::vec3& heading,
                  float metres) const;
  // Updates passing from what is ahead; returns the speed (km/h) it may drive at, or a negative
  // number for no limit.
  float Overtake(const VehicleController& v, const std::vector<glm::vec3>& centre, const Ahead& ahead, float wanted,
                 float seconds);
  bool LineClear(const VehicleController& v, const std::vector<glm::vec3>& centre, float offset, float behind,
                 float before) const;
  // Recovery: true when it has taken the controls for this step.
  bool Recover(VehicleController& v, const std::vector<glm::vec3>& path, const glm::vec3& target, float wanted,
               VehicleControls& c, float seconds);
  void ResetOntoPath(VehicleController& v, const std::vector<glm::vec3>& path);

  // One step of a racing driver (ComputerDriverRacing.cpp).
  void RaceStep(VehicleController& v);
  struct LaneCache {
    std::vector<glm::vec3> source;  // the waypoints it was worked out from
    std::vector<glm::vec3> lane;
    float offset = 0.0f;
    bool closed = false;
    bool valid = false;
  };
  // The path shifted `offset` metres right of the centre line.
  const std::vector<glm::vec3>& Lane(float offset, LaneCache& cache);
  LaneCache laneCache_;
  LaneCache passCache_;

  float speedGoal_ = 50.0f;  // the targets scaled by skill, this step
  float grip_ = 2.5f;
  float braking_ = 2.5f;
  engine::Ref<engine::GameObject> passed_;  // the one it is passing
  engine::Ref<engine::GameObject> leader_;  // the one it last followed
  float leaderClock_ = 0.0f;
  float passTarget_ = 0.0f;
  float passClock_ = 0.0f;
  float stuckClock_ = 0.0f;
  float reverseClock_ = 0.0f;
  float reverseSteer_ = 0.0f;
  float overClock_ = 0.0f;
  float retryClock_ = 0.0f;
  int tries_ = 0;
  glm::vec3 reverseFrom_{0.0f};
};

}  // namespace vehicle
