/*
 * Chains the effects of a burst tyre when an object tagged Player enters the trigger: the bang
 * plays at once, a zero-delay Invoke runs the air leak step, and that step schedules the flapping
 * sound kFlatSoundDelay seconds later. The sound manager, the level and the vehicle are each
 * looked up and tested, so a missing one drops only its own part and the chain goes on.
 */
#include "game/world/activities/TireBlast.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"

namespace game {

void TireBlast::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::TireBlow);
  Invoke([this] { StartAirLeakSound(); }, 0.0f);
}

void TireBlast::StartAirLeakSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::AirLeak);
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) level->GiveInstruction(kMessage, true);
  // Wheel 0 is read only once the list is known to be non-empty and that entry is set.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (!vehicle->wheels.empty() && vehicle->wheels[0]) vehicle->wheels[0]->deflated = true;
  Invoke([this] { StartTireFlatSound(); }, kFlatSoundDelay);
}

void TireBlast::StartTireFlatSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::TireFlat);
}

void TireBlast::Register(engine::Registry& registry) {
  registry.Add<TireBlast>("TireBlast")
      .Op("StartAirLeakSound", &TireBlast::StartAirLeakSound)
      .Op("StartTireFlatSound", &TireBlast::StartTireFlatSound);
}

}  // namespace game
