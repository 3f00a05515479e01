/*
 * Turns a back press into one step, trying the quit question, the popups, the panel stack and
 * finally the exit request, and stopping at the first that applies. Without a MainMenuManager,
 * popups and the stack still work.
 */
#include "game/frontend/BackKey.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/frontend/BackSystem.h"
#include "game/frontend/MainMenuManager.h"

namespace game {

void BackKey::Update() {
  engine::Input& input = engine().input();
  if (!input.GetButtonDown(engine::GameInput::MenuBack)) return;
  input.ClaimBack();
  Press();
}

void BackKey::Press() {
  auto* menu = gameObject().GetComponent<MainMenuManager>();
  // The quit question is answered "no" by the key that would have raised it.
  if (menu != nullptr && menu->ExitPanel && menu->ExitPanel->activeSelf()) {
    menu->ExitPanel->SetActive(false);
    menu->ButtonPressed();
    return;
  }
  // Walks backwards, so the later list entry wins: with entries 0 and 2 open, this press closes 2
  // and the next closes 0.
  for (auto it = Popups.rbegin(); it != Popups.rend(); ++it) {
    if (*it && (*it)->activeSelf()) {
      (*it)->SetActive(false);
      if (menu != nullptr) menu->ButtonPressed();
      return;
    }
  }
  auto* back = gameObject().GetComponent<BackSystem>();
  if (back != nullptr && !back->LastPanels.empty()) {
    back->Back();
    return;
  }
  if (menu != nullptr) menu->ExitGame();
}

void BackKey::Register(engine::Registry& registry) {
  registry.Add<BackKey>("BackKey").Field("Popups", &BackKey::Popups).Op("Press", &BackKey::Press);
}

}  // namespace game
