/*
 * Keeps the fuel-out panel in step with the tank on every update. The panel's own active state is
 * the only memory of the last step, so the count starts once as the panel opens, not on every
 * frame the tank stays dry.
 */
#include "game/level/FuelEndWatch.h"

#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"
#include "game/level/LevelFailCountDown.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void FuelEndWatch::Update() {
  if (!FuelEndPanel) return;
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // A level that is over, or one without a bus, cannot run dry any more.
  const bool over = handler != nullptr && (handler->passed || handler->failed);
  const bool dry = !over && vehicle != nullptr && vehicle->fuelTank < LevelFailCountDown::kEmptyTank;
  if (dry && !FuelEndPanel->activeSelf()) {
    // The panel goes on first because countDown sits on an object inside it.
    FuelEndPanel->SetActive(true);
    if (countDown) countDown->StartCountDown();
  } else if (!dry && FuelEndPanel->activeSelf()) {
    FuelEndPanel->SetActive(false);
  }
}

void FuelEndWatch::Register(engine::Registry& registry) {
  registry.Add<FuelEndWatch>("FuelEndWatch")
      .Field("FuelEndPanel", &FuelEndWatch::FuelEndPanel)
      .Field("countDown", &FuelEndWatch::countDown);
}

}  // namespace game
