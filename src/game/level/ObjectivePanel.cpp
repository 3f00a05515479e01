/*
 * Looks the level controller up afresh on each press and shows the object belonging to the first
 * armed activity, skipping references that are unset, so the chime plays even when there is no
 * controller or nothing is armed.
 */
#include "game/level/ObjectivePanel.h"

#include "engine/core/Registry.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

}  // namespace

void ObjectivePanel::StartLevel() {
  if (GameHandler* handler = LevelLink::Find<GameHandler>(world())) {
    // A level arms one activity; should several be armed, the earlier in this list wins.
    if (handler->activateCrane) {
      Show(handler->CraneActiveBtn);
    } else if (handler->activateTireFlat) {
      Show(handler->TireActiveBtn);
    } else if (handler->Hotel) {
      Show(handler->Mobile);
    } else if (handler->CarWashArea) {
      Show(handler->WashingPanel);
      // The wash needs a second object besides its panel, and that one sits on the bus, so it is
      // shown only while the controller has a current bus controller.
      if (handler->currentBusController) Show(handler->currentBusController->WashCam);
    }
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::VirtualItemPurchased);
}

void ObjectivePanel::Register(engine::Registry& registry) {
  registry.Add<ObjectivePanel>("ObjectivePanel").Op("StartLevel", &ObjectivePanel::StartLevel);
}

}  // namespace game
