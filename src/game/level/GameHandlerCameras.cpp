// GameHandler: the camera views and the steering control type.

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/bus/myController.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/InputMode.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleSettings.h"

namespace game {

using namespace cabin_ui;

namespace {

// The control types in the order of `currentcontrol`.
constexpr const char* kControlTypes[] = {"ButtonControl", "SteeringControl", "Gyro"};
constexpr int kControlTypeCount = 3;

int ControlTypeIndex(const std::string& name) {
  for (int i = 0; i < kControlTypeCount; ++i)
    if (name == kControlTypes[i]) return i;
  return -1;
}

}  // namespace

vehicle::VehicleCamera* GameHandler::DrivingCamera() {
  // The camera is hidden while the passenger camera shows, and then no longer counts as the
  // active one: remember it, so that it can be shown again.
  if (auto* active = vehicle::VehicleCamera::ActivePlayerCamera(world())) drivingCamera_ = active;
  if (!drivingCamera_) drivingCamera_ = world().FindObjectOfType<vehicle::VehicleCamera>(true);
  return drivingCamera_.Get();
}

void GameHandler::ShowDrivingCamera(bool shown) {
  if (auto* camera = DrivingCamera()) camera->gameObject().SetActive(shown);
}

void GameHandler::ShiftCamera() {
  ShowDrivingCamera(true);
  if (currentBusController) Show(currentBusController->PassengerCam, false);
}

void GameHandler::SwitchCam() {
  ShowDrivingCamera(false);
  if (currentBusController) Show(currentBusController->PassengerCam, true);
}

void GameHandler::CamSwitch() {
  auto* camera = DrivingCamera();
  if (currentCamPos == 1) {
    if (camera) camera->SetMode(vehicle::CameraMode::ThirdPerson);
    if (currentBusController) Show(currentBusController->Driver, true);
    currentCamPos = 0;
  } else if (currentCamPos == 0) {
    if (camera) camera->SetMode(vehicle::CameraMode::FirstPerson);
    // The driver figure would fill the driver's own view.
    if (currentBusController) Show(currentBusController->Driver, false);
    currentCamPos = 1;
  }
}

void GameHandler::ChangeControlType(std::string i) {
  const int type = ControlTypeIndex(i);
  if (type >= 0) {
    vehicle::VehicleSettings::ApplyControlType(world(), i);
    ShowControlGroup(type);
    currentcontrol = type;
  }
  // Any name is stored, a known one or not; an unknown one then applies nothing at the next
  // level start either.
  SaveData::Instance->CurrentControlType = i;
  SaveLoadManager::SaveGame();
  appliedControlType = std::move(i);
}

void GameHandler::ShowControlGroup(int type) {
  Paint(ButtonControlImg, type == 0 ? kGreen : kWhite);
  Paint(SteerControlImg, type == 1 ? kGreen : kWhite);
  Paint(TiltControlImg, type == 2 ? kGreen : kWhite);
  Show(ArrowControlGp, type == 0);
  Show(SteerControlGp, type == 1);
  Show(TiltControlGp, type == 2);
}

void GameHandler::ChangeControlGp() {
  currentcontrol += 1;
  if (currentcontrol >= kControlTypeCount) currentcontrol = 0;
  if (currentcontrol >= 0) ChangeControlType(kControlTypes[currentcontrol]);
}

}  // namespace game
