#include "game/bus/BusPedal.h"

#include "engine/core/GameObject.h"
#include "game/bus/myController.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

bool EngineRunning(engine::World& world) {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world);
  return vehicle != nullptr && vehicle->engineRunning;
}

}  // namespace

vehicle::PedalButton* BusPedal::Pedal() const {
  if (pedal) return pedal.Get();
  return gameObject().GetComponent<vehicle::PedalButton>();
}

void BusPedal::Awake() {
  vehicle::PedalButton* button = Pedal();
  if (button == nullptr) return;
  // The pedal may outlive this component: the listeners hold it weakly.
  engine::Ref<BusPedal> self(this);
  button->onPress.Add([self] {
    if (self) self->OnPedalPressed();
  });
  button->onRelease.Add([self] {
    if (self) self->OnPedalReleased();
  });
}

void BusPedal::OnPedalPressed() {
  vehicle::PedalButton* button = Pedal();
  GameHandler* level = GameHandler::Instance.Get();
  if (button == nullptr || level == nullptr) return;
  if (button->GasBtn) {
    if (!EngineRunning(world())) level->StartEngine();
  } else if (button->BreakBtn) {
    if (level->clusterControlEnabled) level->EnableClusterCOntrol();  // switches it off
    if (!EngineRunning(world())) level->StartEngine();
    ShowBrakeLights(true);
  }
  // The package set `pressing` before calling; switching cruise control off may have released
  // the accelerator, never this pedal.
  button->pressing = true;
}

void BusPedal::OnPedalReleased() {
  vehicle::PedalButton* button = Pedal();
  if (button != nullptr && button->BreakBtn) ShowBrakeLights(false);
}

void BusPedal::Update() {
  vehicle::PedalButton* button = Pedal();
  if (button == nullptr || !button->GasBtn) return;
  // Cruise control holds the accelerator; the vehicle's top speed (the cruise speed) caps it.
  if (GameHandler::Instance && GameHandler::Instance->clusterControlEnabled) button->pressing = true;
}

void BusPedal::ShowBrakeLights(bool shown) const {
  GameHandler* level = GameHandler::Instance.Get();
  if (level == nullptr || !level->currentBusController) return;
  if (const auto& lights = level->currentBusController->BrakeLights) lights->SetActive(shown);
}

}  // namespace game
