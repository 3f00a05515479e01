#include "game/bus/MoveCamera.h"

#include "engine/render/Camera.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

void MoveCamera::Start() {
  if (!vehicleCam) return;
  if (auto* camera = vehicleCam->camera()) camera->farClipPlane = kBlindFarClip;
}

}  // namespace game
