/*
 * Builds the bus and ground that the vehicle tests drive, and advances the simulation for them.
 * The constructor lays the ground, adds the body, controller and wheels, then runs until the bus
 * rests on its springs, so tests begin from a standstill. Run, Drive and AccelerateTo all move
 * time in frames of kStep; the last two also write the controls before each frame.
 */
#include "packages/vehicle/VehicleRig.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace vehicle_test {

namespace {

struct Mount {
  const char* name;
  glm::vec3 at;  // top of the suspension, bus space
  bool front;
};

constexpr float kTrack = 1.055f;
constexpr float kMountHeight = 0.62f;

// A flat road of 10 m squares around the origin, facing up.
void AddMeshRoad(engine::World& world) {
  std::vector<glm::vec3> points;
  std::vector<std::uint32_t> triangles;
  // 60 by 60 squares make 61 * 61 = 3721 points and 7200 triangles, reaching 300 m from the origin
  // each way.
  constexpr int kCells = 60;
  constexpr float kCell = 10.0f;
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i) points.emplace_back((i - kCells / 2) * kCell, 0.0f, (j - kCells / 2) * kCell);
  // Points are stored row by row, 61 to a row: at(1, 2) is 2 * 61 + 1 = 123.
  const auto at = [](int i, int j) { return static_cast<std::uint32_t>(j * (kCells + 1) + i); };
  // Each triangle goes first along +Z and then toward +X, an order whose normal is +Y; swapping
  // two corners would turn the road face down.
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i)
      triangles.insert(triangles.end(),
                       {at(i, j), at(i, j + 1), at(i + 1, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
  world.CreateObject("Road").AddComponent<engine::MeshCollider>().SetMesh(std::move(points), std::move(triangles));
}

}  // namespace

VehicleRig::VehicleRig(int wheelCount, Ground ground) {
  engine::World& world = te->world();
  if (ground == Ground::MeshRoad) {
    AddMeshRoad(world);
  } else {
    // Large on purpose: ray tests against big boxes are where precision goes.
    engine::GameObject& slab = world.CreateObject("Ground");
    // Half of the 1 m thickness below zero, which puts the top face at y = 0, level with the mesh
    // road.
    slab.transform().SetPosition(glm::vec3(0, -0.5f, 0));
    slab.AddComponent<engine::BoxCollider>().size = glm::vec3(4000, 1, 4000);
  }

  bus = &world.CreateObject("Bus");
  bus->transform().SetPosition(glm::vec3(0, 0.05f, 0));
  auto& box = bus->AddComponent<engine::BoxCollider>();
  // The box's underside is at 1.75 - 1.4 = 0.35 m, clear of the road, so the wheels carry the bus.
  box.size = glm::vec3(2.55f, 2.8f, 12.0f);
  box.center = glm::vec3(0, 1.75f, 0);
  body = &bus->AddComponent<engine::Rigidbody>();
  body->mass = 13000.0f;
  vehicle = &bus->AddComponent<vehicle::VehicleController>();
  vehicle->engineRunning = true;
  std::vector<Mount> mounts = {{"WheelFrontLeft", {-kTrack, kMountHeight, 3.3f}, true},
                               {"WheelFrontRight", {kTrack, kMountHeight, 3.3f}, true},
                               {"WheelRearLeft", {-kTrack, kMountHeight, -2.6f}, false},
                               {"WheelRearRight", {kTrack, kMountHeight, -2.6f}, false}};
  if (wheelCount == 6) {
    mounts.push_back({"WheelTagLeft", {-kTrack, kMountHeight, -4.0f}, false});
    mounts.push_back({"WheelTagRight", {kTrack, kMountHeight, -4.0f}, false});
  }
  for (size_t i = 0; i < mounts.size(); ++i) {
    engine::GameObject& w = world.CreateObject(mounts[i].name, &bus->transform());
    w.transform().SetLocalPosition(mounts[i].at);
    auto& wheel = w.AddComponent<vehicle::VehicleWheel>();
    wheel.steer = mounts[i].front;
    wheel.powered = !mounts[i].front && i < 4;  // the tag axle rolls along
    wheel.handbrake = !mounts[i].front;
    wheels.push_back(&wheel);
  }
  Run(1.5f);  // settles on its springs
}

// Adding 0.5 rounds to the nearest step, so a quotient such as 74.9999 still gives 75.
void VehicleRig::Run(float seconds) { te.engine->RunFrames(static_cast<int>(seconds / kStep + 0.5f), kStep); }

void VehicleRig::Drive(const vehicle::VehicleControls& controls, float seconds) {
  const int steps = static_cast<int>(seconds / kStep + 0.5f);
  for (int i = 0; i < steps; ++i) {
    vehicle->controls = controls;
    te.engine->RunFrames(1, kStep);
  }
}

float VehicleRig::AccelerateTo(float kmh, float limit) {
  vehicle::VehicleControls floored;
  floored.throttle = 1.0f;
  // The controls are still floored on return; a caller that wants to coast or brake must replace
  // them.
  return RunUntil(
      [&] {
        vehicle->controls = floored;
        return vehicle->speed >= kmh;
      },
      limit);
}

}  // namespace vehicle_test
