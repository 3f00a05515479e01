/*
 * Flips the bus between drive and reverse, with `forward` as the state Gear reads and inverts. The
 * press then reaches the active vehicle, the reverse sound and the level's gear button, each
 * skipped when absent, so the flag flips even with no vehicle to shift. Apart from that, a
 * coroutine begun in Start sets the gearbox mode once, after a delay.
 */
#include "game/bus/GearSystem.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/bus/DrivingControls.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

// The driving screen's gear button, or null.
vehicle::GearButton* LevelGearButton(const engine::World& world) {
  const DrivingControls* level = LevelLink::Find<DrivingControls>(world);
  return level != nullptr ? level->gearButton() : nullptr;
}

// Gear passes slider 1 with direction 2 for reverse, and 0 with 0 for drive.
void ShowOnButton(const engine::World& world, float slider, int direction) {
  if (auto* button = LevelGearButton(world)) {
    button->gearSlider = slider;
    button->gearDirection = direction;
  }
}

}  // namespace

void GearSystem::Start() { StartCoroutine(SemiAutomaticLater()); }

engine::Routine GearSystem::SemiAutomaticLater() {
  co_await engine::WaitForSeconds(kSemiAutomaticDelay);
  // Looked up after the wait, so it is the vehicle active by then that gets the mode.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    vehicle->SetGearboxMode(vehicle::GearboxMode::SemiAutomatic);
}

void GearSystem::Gear() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  SoundManager* sounds = SoundManager::Instance.Get();
  if (forward) {
    forward = false;
    if (vehicle != nullptr) {
      vehicle->ShiftTo(-1);
      vehicle->neutral = false;
    }
    if (sounds != nullptr) sounds->PlayandGenerateSound(SoundType::Reverse);  // the beeper loops
    ShowOnButton(world(), 1.0f, 2);
  } else {
    forward = true;
    if (vehicle != nullptr) {
      vehicle->ShiftTo(0);
      vehicle->neutral = false;
    }
    ShowOnButton(world(), 0.0f, 0);
    // The beeper loops, so it would sound on in drive if its object were left alive.
    if (sounds != nullptr && sounds->ReverseSound) world().Destroy(*sounds->ReverseSound);
  }
}

void GearSystem::Register(engine::Registry& registry) {
  registry.Add<GearSystem>("GearSystem").Field("forward", &GearSystem::forward).Op("Gear", &GearSystem::Gear);
}

}  // namespace game
