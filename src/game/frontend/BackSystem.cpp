/*
 * Keeps two parallel lists, the panels covered and the panels opened over them. Push adds to both,
 * and Back hides the newest opened panel, shows the one beneath and drops both entries.
 */
#include "game/frontend/BackSystem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "game/frontend/MainMenuManager.h"

namespace game {

engine::Ref<BackSystem> BackSystem::Instance;

namespace {

using ObjectRef = BackSystem::ObjectRef;

// Searches from the front, so a panel listed twice loses its earlier entry: A, B, A becomes B, A.
void RemoveFirstEqual(std::vector<ObjectRef>& list, const ObjectRef& panel) {
  auto it = std::find(list.begin(), list.end(), panel);
  if (it != list.end()) list.erase(it);
}

void SetShown(const ObjectRef& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

// Each menu scene brings its own, empty, back stack.
void BackSystem::Awake() { Instance = this; }

void BackSystem::Push(const ObjectRef& under, const ObjectRef& opened) {
  LastPanels.push_back(under);
  ActivePanel.push_back(opened);
}

void BackSystem::Back() {
  if (LastPanels.empty()) return;
  if (!ActivePanel.empty()) {
    // A copy, not a reference into the list, because the erase below shifts or destroys the
    // element.
    const ObjectRef opened = ActivePanel.back();
    SetShown(opened, false);
    RemoveFirstEqual(ActivePanel, opened);
  }
  const ObjectRef under = LastPanels.back();
  SetShown(under, true);
  RemoveFirstEqual(LastPanels, under);
  if (auto* menu = gameObject().GetComponent<MainMenuManager>()) menu->ButtonPressed();
}

void BackSystem::Register(engine::Registry& registry) {
  registry.Add<BackSystem>("BackSystem")
      .Field("LastPanels", &BackSystem::LastPanels)
      .Field("ActivePanel", &BackSystem::ActivePanel)
      .Field("BackImg", &BackSystem::BackImg)
      .Field("SettingImg", &BackSystem::SettingImg)
      .Op("Back", &BackSystem::Back);
}

}  // namespace game
