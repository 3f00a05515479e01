#include "game/bus/BusPedal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/bus/DrivingControls.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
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
  DrivingControls* level = LevelLink::Find<DrivingControls>(world());
  if (button == nullptr || level == nullptr) return;
  if (button->GasBtn) {
    if (!EngineRunning(world())) level->StartEngine();
  } else if (button->BreakBtn) {
    if (level->clusterControlOn()) level->EnableClusterCOntrol();  // switches it off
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
  const DrivingControls* level = LevelLink::Find<DrivingControls>(world());
  if (level != nullptr && level->clusterControlOn()) button->pressing = true;
}

void BusPedal::ShowBrakeLights(bool shown) const {
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world());
  const myController* bus = level != nullptr ? level->busController() : nullptr;
  if (bus == nullptr) return;
  if (const auto& lights = bus->BrakeLights) lights->SetActive(shown);
}

void BusPedal::Register(engine::Registry& registry) {
  registry.Add<BusPedal>("BusPedal").Field("pedal", &BusPedal::pedal);
}

}  // namespace game
