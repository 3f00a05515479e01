#pragma once
// A city bus on a flat slab (a box collider) or a flat triangle-mesh road, built in code the way the PlayerBus prefab
// builds it: a 13 t body, four (or six) raycast wheels, front steering, rear drive. Physics runs by whole engine frames
// of one fixed step each, so "seconds" below are simulated seconds.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"
#include "support/TestEngine.h"

namespace vehicle_test {

inline constexpr float kStep = 0.02f;  // the engine's fixed step; one frame runs one step

struct VehicleRig {
  testing_support::TestEngine te;
  engine::GameObject* bus = nullptr;
  engine::Rigidbody* body = nullptr;
  vehicle::VehicleController* vehicle = nullptr;
  std::vector<vehicle::VehicleWheel*> wheels;  // front left, front right, rear left, rear right (, tag)

  enum class Ground { Slab, MeshRoad };
  explicit VehicleRig(int wheelCount = 4, Ground ground = Ground::Slab);

  // Runs physics for `seconds`.
  void Run(float seconds);
  // Runs until `done` holds or `limit` seconds passed; returns the seconds it took (limit if never).
  template <class Done>
  float RunUntil(Done done, float limit) {
    float t = 0.0f;
    while (t < limit && !done()) {
      te.engine->RunFrames(1, kStep);
      t += kStep;
    }
    return t;
  }
  // Holds the given controls every step for `seconds` (as a driver would).
  void Drive(const vehicle::VehicleControls& controls, float seconds);
  // Drives at full throttle until `kmh`; returns the seconds it took.
  float AccelerateTo(float kmh, float limit = 60.0f);
  glm::vec3 position() const { return bus->transform().position(); }
  // Height of a point of the body (object space, metres) above the ground.
  float HeightOf(const glm::vec3& local) const { return bus->transform().TransformPoint(local).y; }
};

}  // namespace vehicle_test
