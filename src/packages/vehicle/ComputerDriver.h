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

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
};

}  // namespace vehicle
