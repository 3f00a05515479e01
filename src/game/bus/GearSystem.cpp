#include "game/bus/GearSystem.h"

#include "engine/core/World.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

// The level controller's gear button, or null.
vehicle::GearButton* LevelGearButton() {
  auto* handler = GameHandler::Instance.Get();
  if (handler == nullptr || !handler->Gear) return nullptr;
  return handler->Gear->GetComponent<vehicle::GearButton>();
}

void ShowOnButton(float slider, int direction) {
  if (auto* button = LevelGearButton()) {
    button->gearSlider = slider;
    button->gearDirection = direction;
  }
}

}  // namespace

void GearSystem::Start() { StartCoroutine(SemiAutomaticLater()); }

engine::Routine GearSystem::SemiAutomaticLater() {
  co_await engine::WaitForSeconds(kSemiAutomaticDelay);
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
    ShowOnButton(1.0f, 2);
  } else {
    forward = true;
    if (vehicle != nullptr) {
      vehicle->ShiftTo(0);
      vehicle->neutral = false;
    }
    ShowOnButton(0.0f, 0);
    if (sounds != nullptr && sounds->ReverseSound) world().Destroy(*sounds->ReverseSound);
  }
}

}  // namespace game
