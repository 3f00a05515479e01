// GameHandler: cruise control. While it is on, the bus's top speed is the cruise speed and the
// accelerator is held down (the pedal's own rule), so the bus settles at that speed; otherwise the
// top speed is the vehicle's usual 220 km/h.

#include <algorithm>
#include <string>

#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

using namespace cabin_ui;

namespace {

constexpr int kLowestCruiseSpeed = 80;    // km/h
constexpr int kHighestCruiseSpeed = 120;  // km/h
// Seconds (game time) the plus and minus buttons stay up after the last change.
constexpr double kCruiseButtonsSeconds = 15.0;

}  // namespace

void GameHandler::EnableClusterCOntrol() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (!clusterControlEnabled) {
    // Cruise control needs a running engine to switch on.
    if (vehicle == nullptr || !vehicle->engineRunning) return;
    Show(CLusterControl, false);
    vehicle->maxspeed = static_cast<float>(clusterControlSpeed);
    clusterControlEnabled = true;
    Show(ClusterControlGreenIcon, true);
    ShowAll(ClusterControlBtns, true);
    if (CLustrolCOntrolSpeedText) CLustrolCOntrolSpeedText->gameObject().SetActive(true);
    Write(CLustrolCOntrolSpeedText, std::to_string(clusterControlSpeed));
    StartCoroutine(HideClusterControlHud());
    return;
  }
  // Switching off works with the engine off too: the brake pedal cancels cruise control through
  // here, and a bus stopped by an activity must not keep its accelerator held once it runs again.
  if (vehicle != nullptr) vehicle->maxspeed = kTopSpeed;
  clusterControlEnabled = false;
  Show(CLusterControl, true);
  Show(ClusterControlGreenIcon, false);
  if (CLustrolCOntrolSpeedText) CLustrolCOntrolSpeedText->gameObject().SetActive(false);
  if (GasBtn) GasBtn->pressing = false;
  ShowAll(ClusterControlBtns, false);
}

void GameHandler::ChangeClusterControlSpeed(int v) {
  clusterControlSpeed = std::clamp(clusterControlSpeed + v, kLowestCruiseSpeed, kHighestCruiseSpeed);
  // The top speed follows the cruise speed only while cruise control holds it; otherwise it stays
  // at the usual top speed and the new cruise speed waits for the next switch-on.
  if (clusterControlEnabled)
    if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
      vehicle->maxspeed = static_cast<float>(clusterControlSpeed);
  Write(CLustrolCOntrolSpeedText, std::to_string(clusterControlSpeed));
  // A new wait of its own; the one already waiting may hide the buttons earlier.
  StartCoroutine(HideClusterControlHud());
}

engine::Routine GameHandler::HideClusterControlHud() {
  co_await engine::WaitForSeconds(kCruiseButtonsSeconds);
  ShowAll(ClusterControlBtns, false);
  Show(CLusterControl, true);
}

}  // namespace game
