#pragma once
// The computer at the wheel of the player's bus: a vehicle::ComputerDriver drives the bus along a
// route of waypoints while the bus's PlayerDriver is switched off, and RouteProgress watches how
// far it has come. Town speed at both ends of the route (out of the departure station, into the
// arrival bay), highway speed between.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "app/autoplay/RouteProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vehicle {
class ComputerDriver;
class PlayerDriver;
class VehicleController;
}  // namespace vehicle

namespace app {

class RouteFollower {
 public:
  static constexpr float kHighwaySpeed = 65.0f;  // km/h
  static constexpr float kTownSpeed = 30.0f;     // km/h
  static constexpr float kTownStart = 150.0f;    // metres of town driving after the departure
  static constexpr float kTownEnd = 250.0f;      // metres of town driving before the arrival
  // A bus further than this from a route's first point (put back on the road after a stop on the
  // way, a tyre change) joins the route where it is nearest to it and drives on from there.
  static constexpr float kJoinMetres = 25.0f;

  // The waypoints of a route object: the world positions of its children in order (P000, P001,
  // ...). An error text when it has fewer than two.
  static std::string ReadRoute(const engine::GameObject& route, std::vector<glm::vec3>& points);
  // km/h the computer aims for `driven` metres into a route with `remaining` metres left, with
  // `highway` km/h between the town stretches.
  static float SpeedFor(float driven, float remaining, float highway = kHighwaySpeed);

  // The points from where the bus at `position` joins them: all of them near the first, else from
  // the bus's foot on the nearest leg on.
  static std::vector<glm::vec3> JoinAt(const glm::vec3& position, std::vector<glm::vec3> points);

  RouteFollower(engine::GameObject& bus, std::vector<glm::vec3> points);

  // Hands the bus to the computer (a ComputerDriver is added when the bus has none). An error text
  // when the bus has no VehicleController.
  std::string Start();
  // Watches the bus at `gameSeconds` and sets the speed for the stretch ahead; every frame.
  void Update(double gameSeconds);
  // The computer lets go (its driver switched off); the player's hands are back.
  void Stop();
  // km/h between the town stretches from now on (a driver in a hurry); kHighwaySpeed by default.
  void SetHighwaySpeed(float kmh) { highway_ = kmh; }
  // The computer brakes the bus to a halt and holds it there, its driver on and not driving,
  // until the next Start. An error text when the bus has no VehicleController.
  static std::string Halt(engine::GameObject& bus);

  const RouteProgress& progress() const { return progress_; }
  float speed() const;  // km/h
  glm::vec3 position() const;
  // The computer has come to rest at the end of the route.
  bool atEnd() const;

 private:
  float highway_ = kHighwaySpeed;
  engine::Ref<engine::GameObject> bus_;
  std::vector<glm::vec3> points_;
  RouteProgress progress_;
  // Weak: a scene load may take the bus away mid-route.
  engine::Ref<vehicle::VehicleController> vehicle_;
  engine::Ref<vehicle::ComputerDriver> driver_;
  engine::Ref<vehicle::PlayerDriver> player_;
};

}  // namespace app
