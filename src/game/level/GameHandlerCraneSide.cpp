// GameHandler: what the mobile crane and the rock fall ask of the level
// (world/activities/CraneLevel.h): the driving screens and camera, and holding the bus.

#include "engine/physics/Rigidbody.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"

namespace game {

using namespace cabin_ui;

void GameHandler::ShowCraneScreen(CraneScreen screen, bool shown) {
  switch (screen) {
    case CraneScreen::GameplayPanel: Show(GameplayPanel, shown); return;
    case CraneScreen::WheelInput: Show(WheelInput, shown); return;
    case CraneScreen::ObjectivePanel: Show(ObjectivePanel, shown); return;
    case CraneScreen::VehicleCamera: ShowDrivingCamera(shown); return;
  }
}

void GameHandler::SetBusHeld(bool held) {
  if (!currentBus) return;
  if (auto* body = currentBus->GetComponent<engine::Rigidbody>()) body->isKinematic = held;
}

}  // namespace game
