/*
 * Sends every choice through Choose, which starts one scene fade and then locks the screen. Start
 * loads the record first, before a mode choice can save it.
 */
#include "game/modes/ModeSelectionManager.h"

#include "engine/core/Registry.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/modes/FadeToScene.h"

namespace game {

void ModeSelectionManager::Start() { SaveLoadManager::LoadGame(); }

// The comparison is exact, so "free" or an empty string leads to the level selection.
void ModeSelectionManager::ModeSelection(const std::string& mode) {
  Choose(mode == "Free" ? FreeModeScene : LevelSelectionScene, true);
}

void ModeSelectionManager::Back() { Choose(PreScene, false); }

void ModeSelectionManager::Heli() { Choose(HelicopterSelection, false); }

// A field naming no scene leaves the screen as it was, so another choice still works.
void ModeSelectionManager::Choose(Scene scene, bool save) {
  if (pressed) return;
  // pressed is set only after the fade has been accepted; setting it earlier would lock the screen
  // on a refused scene. A refused choice also saves nothing and plays no sound.
  if (!FadeToScene(engine(), scene, "mode selection", kFadeSeconds, kFadeSeconds)) return;
  if (save) SaveLoadManager::SaveGame();
  ButtonPressed();
  pressed = true;
}

void ModeSelectionManager::ButtonPressed() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::ButtonPressed);
}

void ModeSelectionManager::Register(engine::Registry& registry) {
  using M = ModeSelectionManager;
  registry.Add<ModeSelectionManager>("ModeSelectionManager")
      .Field("FreeModeScene", &M::FreeModeScene)
      .Field("LevelSelectionScene", &M::LevelSelectionScene)
      .Field("PreScene", &M::PreScene)
      .Field("HelicopterSelection", &M::HelicopterSelection)
      .Field("pressed", &M::pressed)
      .Op("ModeSelection", &M::ModeSelection)
      .Op("Back", &M::Back)
      .Op("Heli", &M::Heli)
      .Op("ButtonPressed", &M::ButtonPressed);
}

}  // namespace game
