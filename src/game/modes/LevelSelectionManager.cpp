/*
 * Runs a level-selection screen from the saved record. Start loads the record, labels the buttons
 * and opens those already reached; a press on a level then stores the choice and starts the fade
 * to the next scene, while Back fades without saving. Both share the pressed flag, so whichever
 * fade starts first shuts out the other.
 */
#include "game/modes/LevelSelectionManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/modes/FadeToScene.h"

namespace game {

namespace {

// Null when the button has fewer children, so callers skip a missing label, lock or strip.
engine::GameObject* Child(const engine::Button& button, int index) {
  const engine::Transform& t = button.transform();
  return index < t.childCount() ? &t.GetChild(index).gameObject() : nullptr;
}

}  // namespace

void LevelSelectionManager::Start() {
  // The load comes first because CheckUnlockLevels reads the record.
  SaveLoadManager::LoadGame();
  SetLevelText();
  CheckUnlockLevels();
}

void LevelSelectionManager::SetLevelText() {
  for (size_t i = 0; i < Levels.size(); ++i) {
    if (!Levels[i]) continue;
    if (engine::GameObject* label = Child(*Levels[i], 0))
      if (auto* text = label->GetComponent<engine::Text>()) text->text = "Level " + std::to_string(i + 1);
  }
}

// LevelUnlocked is the highest open index; a hand-edited record cannot open buttons the screen lacks.
void LevelSelectionManager::CheckUnlockLevels() {
  const int highest = SaveData::Instance->LevelUnlocked;
  // A negative value must leave before the cast to size_t, which would turn it into a huge count.
  if (highest < 0) return;
  // With ten buttons, a LevelUnlocked of 2 opens three (0 to 2), and 15 is cut to ten.
  const size_t open = std::min(static_cast<size_t>(highest) + 1, Levels.size());
  for (size_t i = 0; i < open; ++i) {
    engine::Button* button = Levels[i].Get();
    if (button == nullptr) continue;
    button->interactable = true;
    if (engine::GameObject* lock = Child(*button, 1)) lock->SetActive(false);
    if (engine::GameObject* strip = Child(*button, 2))
      if (auto* picture = strip->GetComponent<engine::Image>()) picture->sprite = UnlockedStrip;
  }
}

void LevelSelectionManager::SelectLevel(int i) {
  if (pressed) return;
  // The choice is saved before the fade is asked for, so the record on disk already names the
  // level when the next scene loads.
  SaveData::Instance->CurrentLevel = i;
  SaveLoadManager::SaveGame();
  // When the scene value is refused, pressed stays false and the screen keeps taking presses; the
  // chosen level remains saved.
  if (!FadeToScene(engine(), NextScene, "level selection", kFadeSeconds, kFadeSeconds)) return;
  ButtonPressed();
  pressed = true;
}

void LevelSelectionManager::Back() {
  if (pressed) return;
  if (!FadeToScene(engine(), PreScene, "level selection", kFadeSeconds, kFadeSeconds)) return;
  ButtonPressed();
  pressed = true;
}

void LevelSelectionManager::ButtonPressed() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::ButtonPressed);
}

void LevelSelectionManager::Register(engine::Registry& registry) {
  using L = LevelSelectionManager;
  registry.Add<LevelSelectionManager>("LevelSelectionManager")
      .Field("NextScene", &L::NextScene)
      .Field("PreScene", &L::PreScene)
      .Field("Levels", &L::Levels)
      .Field("pressed", &L::pressed)
      .Field("UnlockedStrip", &L::UnlockedStrip)
      .Op("SetLevelText", &L::SetLevelText)
      .Op("CheckUnlockLevels", &L::CheckUnlockLevels)
      .Op("SelectLevel", &L::SelectLevel)
      .Op("Back", &L::Back)
      .Op("ButtonPressed", &L::ButtonPressed);
}

}  // namespace game
