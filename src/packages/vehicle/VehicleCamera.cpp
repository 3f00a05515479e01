/*
 * Places the camera object once per LateUpdate, either rigidly at the cabin eye or on a smoothed
 * chase path behind the vehicle. Both Snap and LateUpdate end in Follow, which uses the pose of
 * whatever Followed returns and does nothing when that is null. The placed_ flag is the shared
 * state: until a pose has been set, and after each mode change, the next frame jumps instead of
 * gliding.
 */
#include "packages/vehicle/VehicleCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

namespace {

// Share of the way to close in `seconds` at `rate` per second, the same whatever the frame rate.
float Approach(float rate, float seconds) { return 1.0f - std::exp(-rate * seconds); }

// Heading on the ground plane at unit length. A vector that points almost straight up or down has
// no usable heading, so the fallback stands in and the division by a near-zero length is avoided.
glm::vec3 FlatDirection(const glm::vec3& v, const glm::vec3& fallback) {
  const glm::vec3 flat(v.x, 0.0f, v.z);
  const float length = glm::length(flat);
  return length > 1e-4f ? flat / length : fallback;
}

}  // namespace

VehicleCamera* VehicleCamera::ActivePlayerCamera(engine::World& world) {
  for (VehicleCamera* c : world.FindObjectsOfType<VehicleCamera>())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

engine::Camera* VehicleCamera::camera() const { return gameObject().GetComponent<engine::Camera>(); }

VehicleController* VehicleCamera::Followed() const {
  if (target) return target.Get();
  return activePlayer_.Get(world(), [this] { return VehicleController::ActivePlayer(world()); });
}

void VehicleCamera::SetMode(CameraMode newMode) {
  if (newMode == mode) return;
  mode = newMode;
  placed_ = false;  // a new view starts in place, not swinging over from the old one
}

void VehicleCamera::ToggleMode() {
  SetMode(mode == CameraMode::ThirdPerson ? CameraMode::FirstPerson : CameraMode::ThirdPerson);
}

void VehicleCamera::Snap() { Follow(0.0f, true); }

void VehicleCamera::LateUpdate() { Follow(time().deltaTime(), !placed_); }

void VehicleCamera::Follow(float seconds, bool snap) {
  VehicleController* followed = Followed();
  if (followed == nullptr) return;
  const engine::Transform& car = followed->transform();
  engine::Transform& self = transform();
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  if (mode == CameraMode::FirstPerson) {
    // Fixed in the cabin: it turns, leans and bounces with the vehicle.
    const glm::vec3 eye = car.TransformPoint(cabinEye);
    self.SetPosition(eye);
    // With cabinLookAhead at 20 the aim point lies 20 ahead and 1.5 below the eye on the vehicle's
    // own axes, about 4.3 degrees downward.
    self.LookAt(eye + car.forward() * cabinLookAhead - car.up() * 1.5f, car.up());
    placed_ = true;
    return;
  }
  const glm::vec3 heading = FlatDirection(car.forward(), chaseForward_);
  // Blending shortens the vector, so it is flattened to unit length again. At 3 per second and a
  // 0.02 s frame the share is about 0.058. Two opposite headings that cancel out fall back to the
  // vehicle's own.
  chaseForward_ =
      snap ? heading : FlatDirection(glm::mix(chaseForward_, heading, Approach(turnSmoothing, seconds)), heading);
  const glm::vec3 wanted = car.position() - chaseForward_ * distance + up * height;
  self.SetPosition(snap ? wanted : glm::mix(self.position(), wanted, Approach(followSmoothing, seconds)));
  self.LookAt(car.position() + up * lookHeight, up);
  placed_ = true;
}

void VehicleCamera::Register(engine::Registry& registry) {
  using C = VehicleCamera;
  registry.Add<C>("VehicleCamera")
      .Field("mode", &C::mode)
      .Field("target", &C::target)
      .Field("distance", &C::distance)
      .Field("height", &C::height)
      .Field("lookHeight", &C::lookHeight)
      .Field("followSmoothing", &C::followSmoothing)
      .Field("turnSmoothing", &C::turnSmoothing)
      .Field("cabinEye", &C::cabinEye)
      .Field("cabinLookAhead", &C::cabinLookAhead)
      .Op("ToggleMode", &C::ToggleMode)
      .Op("SetMode", &C::SetMode)
      .Op("Snap", &C::Snap);
}

}  // namespace vehicle
