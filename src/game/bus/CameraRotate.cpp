/*
 * Each frame Update picks one of three ways to move the camera. A pointer that is down orbits it
 * by the shared InputController::Dir.x, even in the garage. Otherwise the garage eases it to the
 * rest pose unless GarageCameraAngle reports that the garage is turning it, and outside the garage
 * it drifts round at the idle share.
 */
#include "game/bus/CameraRotate.h"

#include "engine/core/Registry.h"
#include "engine/math/Math.h"
#include "game/bus/GarageCameraAngle.h"
#include "game/bus/InputController.h"
#include "game/bus/RotationLerp.h"

namespace game {

void CameraRotate::resetCamera() {}

void CameraRotate::Update() {
  const float dt = time().deltaTime();
  if (InputController::move) {
    // Degrees for this frame: speed 0.5 at half a drag over 0.02 s gives 0.5 * 360 * 0.5 * 0.02 =
    // 1.8.
    Orbit(speed * 360.0f * InputController::Dir.x * dt);
  } else if (inGarage) {
    if (!GarageTurnsCamera()) EaseToRest();
  } else {
    Orbit(speed * 360.0f * kIdleDrag * dt);
  }
}

void CameraRotate::Orbit(float degrees) {
  if (!target) return;
  engine::Transform& self = transform();
  const glm::vec3 pivot = target->transform().position();
  const glm::quat turn = engine::math::AngleAxis(degrees, glm::vec3(0.0f, 1.0f, 0.0f));
  // Offset and rotation take the same turn, so the camera keeps its distance, its height and its
  // view of the pivot.
  self.SetPosition(pivot + turn * (self.position() - pivot));
  self.SetRotation(turn * self.rotation());
}

void CameraRotate::EaseToRest() {
  // Per frame, not scaled by the frame time: at speed 1 the camera is back in one frame when the
  // rest pose is within a metre.
  engine::Transform& self = transform();
  self.SetRotation(LerpRotation(self.rotation(), engine::math::Euler(startrotation), speed));
  self.SetPosition(engine::math::MoveTowards(self.position(), startposition, speed));
}

bool CameraRotate::GarageTurnsCamera() const {
  // With no garage object or no such component the answer is false, so the camera eases to rest.
  if (!garageManager) return false;
  const auto* garage = garageManager->GetComponent<GarageCameraAngle>();
  return garage != nullptr && garage->ChangesAngle();
}

void CameraRotate::Register(engine::Registry& registry) {
  registry.Add<CameraRotate>("CameraRotate")
      .Field("target", &CameraRotate::target)
      .Field("speed", &CameraRotate::speed)
      .Field("inGarage", &CameraRotate::inGarage)
      .Field("startposition", &CameraRotate::startposition)
      .Field("startrotation", &CameraRotate::startrotation)
      .Field("garageManager", &CameraRotate::garageManager)
      .Op("resetCamera", &CameraRotate::resetCamera);
}

}  // namespace game
