/*
 * Pulls the driving camera's far clip plane in once, at start. Nothing here restores it;
 * CinematicCamera::EndFlyOver is one place that sets that plane far out again.
 */
#include "game/bus/MoveCamera.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

void MoveCamera::Start() {
  if (!vehicleCam) return;
  if (auto* camera = vehicleCam->camera()) camera->farClipPlane = kBlindFarClip;
}

void MoveCamera::Register(engine::Registry& registry) {
  registry.Add<MoveCamera>("MoveCamera")
      .Field("startPosition", &MoveCamera::startPosition)
      .Field("endPosition", &MoveCamera::endPosition)
      .Field("speed", &MoveCamera::speed)
      .Field("vehicleCam", &MoveCamera::vehicleCam);
}

}  // namespace game
