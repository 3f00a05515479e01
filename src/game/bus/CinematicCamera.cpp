/*
 * Plays a list of camera shots on two clocks that share currentPosition: Update times the current
 * shot and moves the index on, while FixedUpdate eases the camera toward whichever shot the index
 * names. Awake builds the list from the scene's parallel lists, and Start puts the camera on the
 * first shot. When the index wraps, the end event fires. EndFlyOver, reachable by name through the
 * registry, hands over to driving and destroys this object.
 */
#include "game/bus/CinematicCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/bus/FlyOverLevel.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/RotationLerp.h"
#include "game/core/LevelLink.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

constexpr float kDrivingFarClip = 500.0f;  // metres the driving camera sees once the fly-over ends

}  // namespace

void CinematicCamera::Awake() {
  if (cameraPositions.empty()) JoinSceneShots();
}

void CinematicCamera::JoinSceneShots() {
  // The longest list sets the number of shots, and a shorter one leaves defaults in the shots past
  // its end. With three positions and two times, the third shot has time 0 and ends on the first
  // Update that adds any time.
  const size_t count = std::max({shotPositions.size(), shotTargets.size(), shotTimes.size(), shotSmoothings.size()});
  for (size_t i = 0; i < count; ++i) {
    CameraPosition shot;
    if (i < shotPositions.size()) shot.position = shotPositions[i];
    if (i < shotTargets.size()) shot.target = shotTargets[i];
    if (i < shotTimes.size()) shot.time = shotTimes[i];
    if (i < shotSmoothings.size()) shot.smoothing = shotSmoothings[i];
    cameraPositions.push_back(shot);
  }
}

void CinematicCamera::Start() {
  // Starting on the first shot keeps the camera from gliding in from wherever the scene placed it.
  if (!cameraPositions.empty() && cameraPositions[0].position)
    transform().SetPosition(cameraPositions[0].position->transform().position());
}

void CinematicCamera::Update() {
  if (cameraPositions.empty()) return;  // nothing to fly through
  timer += time().deltaTime();
  // The timer restarts from zero, so overshoot is dropped: a 2 s shot at 0.3 s per frame changes
  // at 2.1 s.
  if (!(timer > cameraPositions[static_cast<size_t>(currentPosition)].time)) return;
  ++currentPosition;
  const bool wrapped = currentPosition >= static_cast<int>(cameraPositions.size());
  if (wrapped) currentPosition = 0;
  timer = 0.0f;
  // Fired last, with index and timer already reset, because an action may be EndFlyOver, which
  // destroys this object.
  if (wrapped) onLastPositionReached.Invoke(engine());
}

void CinematicCamera::FixedUpdate() {
  if (cameraPositions.empty()) return;
  const CameraPosition& shot = cameraPositions[static_cast<size_t>(currentPosition)];
  // Share of the remaining gap closed in this step: smoothing 1 at 0.02 s closes 2 percent. The
  // clamp stops a large smoothing from overshooting the shot.
  const float t = engine::math::Clamp01(shot.smoothing * time().deltaTime());
  engine::Transform& self = transform();
  if (shot.position) self.SetPosition(self.position() + (shot.position->transform().position() - self.position()) * t);
  if (!shot.target) return;
  // Measured after the move, so the camera aims from its new position.
  const glm::vec3 look = shot.target->transform().position() - self.position();
  if (glm::dot(look, look) < 1e-12f) return;  // standing on the target: no direction to look
  self.SetRotation(LerpRotation(self.rotation(), engine::math::LookRotation(look), t));
}

void CinematicCamera::EndFlyOver() {
  // Each part of the handover is looked up and checked by itself, so one that is absent does not
  // stop the rest.
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world());
  if (engine::GameObject* bus = level != nullptr ? level->busObject() : nullptr)
    if (auto* box = bus->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  // A kinematic body ignores forces, so clearing the flag gives the vehicle back to physics.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (auto* body = vehicle->body()) body->isKinematic = false;
  // The driving camera may be hidden while the fly-over plays.
  auto* driving = vehicle::VehicleCamera::ActivePlayerCamera(world());
  if (driving == nullptr) driving = world().FindObjectOfType<vehicle::VehicleCamera>(true);
  if (driving != nullptr)
    if (auto* camera = driving->camera()) camera->farClipPlane = kDrivingFarClip;
  if (FlyOverLevel* flyOver = LevelLink::Find<FlyOverLevel>(world())) flyOver->ShowBusCheckPanel();
  if (!cameraPositions.empty() && cameraPositions[0].target) world().Destroy(*cameraPositions[0].target);
  // This object goes last, since the step before still reads its shot list.
  world().Destroy(gameObject());
}

// The shots come as one list per member of a shot (see CinematicCamera.h).
void CinematicCamera::Register(engine::Registry& registry) {
  registry.Add<CinematicCamera>("CinematicCamera")
      .Field("shotPositions", &CinematicCamera::shotPositions)
      .Field("shotTargets", &CinematicCamera::shotTargets)
      .Field("shotTimes", &CinematicCamera::shotTimes)
      .Field("shotSmoothings", &CinematicCamera::shotSmoothings)
      .Field("onLastPositionReached", &CinematicCamera::onLastPositionReached)
      .Op("EndFlyOver", &CinematicCamera::EndFlyOver);
}

}  // namespace game
