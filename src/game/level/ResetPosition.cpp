/*
 * Moves the active player vehicle, found through the vehicle package and not from the collider
 * that entered, to the pose of pos.
 */
#include "game/level/ResetPosition.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void ResetPosition::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle != nullptr && pos) {
    engine::Transform& bus = vehicle->gameObject().transform();
    bus.SetPosition(pos->transform().position());
    bus.SetRotation(pos->transform().rotation());
  }
  // Outside the check above, so a Player collider switches the effect off even when there is no
  // active vehicle or pos.
  if (Particle) Particle->SetActive(false);
}

void ResetPosition::Register(engine::Registry& registry) {
  registry.Add<ResetPosition>("ResetPosition")
      .Field("pos", &ResetPosition::pos)
      .Field("Particle", &ResetPosition::Particle);
}

}  // namespace game
