// GameHandler: the doors and the boarding. Opening the doors at a stop lowers the bus, shows the
// passenger camera and, after a short delay, walks the waiting passengers into the bus one every
// 1.5 s; the bus counts them as they sit and asks for the doors to close (myController).

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/bus/CabinWheelMenu.h"
#include "game/bus/myController.h"
#include "game/core/SoundManager.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerAI.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

using namespace cabin_ui;

namespace {

// The doors open only below this speed (km/h).
constexpr float kDoorSpeedLimit = 5.0f;
// Seconds (game time) before the automatic door routines act.
constexpr double kAutomaticDoorSeconds = 5.0;
// Seconds between two passengers setting off.
constexpr double kPassengerSpacingSeconds = 1.5;

}  // namespace

CabinWheelMenu* GameHandler::WheelMenu() const {
  // The menu may be hidden with its panel; it still keeps its entries.
  return world().FindObjectOfType<CabinWheelMenu>(true);
}

void GameHandler::Door() {
  if (doorOpen) {
    CloseDoors();
    return;
  }
  // A bus without a vehicle cannot be moving.
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle != nullptr && !(vehicle->speed < kDoorSpeedLimit)) return;
  OpenDoors();
}

void GameHandler::CloseDoors() {
  doorOpen = false;
  if (currentBusController) {
    currentBusController->CloseDoor();
    currentBusController->UpperTheBus();
  }
  Invoke([this] { ShiftCamera(); }, 1.0f);
  RadioBtn();
  if (auto* menu = WheelMenu()) menu->Diactivate(wheeloption::Door);
  Show(GameplayPanel, true);
  Show(camChangeBtn, true);
}

void GameHandler::OpenDoors() {
  doorOpen = true;
  myController* bus = currentBusController.Get();
  if (bus != nullptr) {
    bus->OpenDoor();
    bus->LowerTheBus();
  }
  if (activityArea) {
    Invoke([this] { StartMoving(); }, 1.5f);
  } else if (missionPassCutSceneArea) {
    if (bus != nullptr) Show(bus->PassengerDropCutScene, true);
    StartCoroutine(wait2());
  } else {
    Invoke([this] { StartMoving(); }, 3.0f);
  }
  ShowDrivingCamera(false);
  if (bus != nullptr) Show(bus->PassengerCam, true);
  // Passengers walk into a bus that stands on its wheels, not one frozen by an activity.
  if (currentBus)
    if (auto* body = currentBus->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  if (auto* menu = WheelMenu()) menu->Active(wheeloption::Door);
  Show(GameplayPanel, false);
  Show(InstructionPanel, false);
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::OpenDoor);
  if (ReachedLevelPassArea) Invoke([this] { CongratsPanelActive(); }, 1.5f);
}

void GameHandler::AutomaticDoor() { StartCoroutine(AutomaticDoorRoutine(true)); }

void GameHandler::AutomaticDoorClose() { StartCoroutine(AutomaticDoorRoutine(false)); }

engine::Routine GameHandler::AutomaticDoorRoutine(bool wantOpen) {
  co_await engine::WaitForSeconds(kAutomaticDoorSeconds);
  // The player may have worked the doors meanwhile.
  if (doorOpen == wantOpen) co_return;
  if (auto* menu = WheelMenu())
    if (engine::GameObject* item = menu->OptionItem(wheeloption::Door); item && item->transform().childCount() > 1)
      item->transform().GetChild(1).gameObject().SetActive(false);  // the door hint
  Door();
}

void GameHandler::ClosePassengerList() {
  StartCoroutine(HidePassengerListLater());
  AutomaticDoorClose();
}

engine::Routine GameHandler::HidePassengerListLater() {
  co_await engine::WaitForSeconds(1.0);
  Show(PassengerListPanel, false);
}

void GameHandler::StartMoving() {
  if (activityArea) {
    StartCoroutine(moving());
    Invoke([this] { CongratsPanelActive(); }, 10.0f);
  } else if (missionPassCutSceneArea) {
    StartCoroutine(wait2());
  } else {
    StartCoroutine(moving());
    StartCoroutine(movingmidDoor());
  }
}

engine::Routine GameHandler::moving() {
  for (int door = 0; door < 2; ++door) {
    const bool frontDoor = door == 0;
    // By index, re-reading the list each time: the level's scripts may add passengers while the
    // routine waits.
    for (size_t i = 0; i < BoardingList(frontDoor).size(); ++i) {
      SendPassenger(BoardingList(frontDoor)[i], frontDoor);
      co_await engine::WaitForSeconds(kPassengerSpacingSeconds);
      if (currentBusController) Show(currentBusController->ArrowCanvas, true);
    }
  }
}

engine::Routine GameHandler::movingmidDoor() {
  for (size_t i = 0; i < midDoorPassenger.size(); ++i) {
    SendPassenger(midDoorPassenger[i], false);
    co_await engine::WaitForSeconds(kPassengerSpacingSeconds);
    if (currentBusController) Show(currentBusController->ArrowCanvas, true);
  }
}

const std::vector<engine::Ref<PassengerAI>>& GameHandler::BoardingList(bool frontDoor) const {
  return frontDoor ? passenger : midDoorPassenger;
}

void GameHandler::SendPassenger(const engine::Ref<PassengerAI>& walker, bool frontDoor) {
  myController* bus = currentBusController.Get();
  if (bus == nullptr || !walker) return;
  const auto& route = frontDoor ? bus->PassengerRoute : bus->PassengerRouteMidDoor;
  walker->Waypoints = route;
  walker->currentTarget = route.empty() ? decltype(walker->currentTarget){} : route.front();
  walker->active = true;
  // Starts only an idle passenger: one already walking goes on as it was.
  walker->Move();
}

}  // namespace game
