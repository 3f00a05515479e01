#include "game/tutorial/TutorialModeRecord.h"

#include "engine/core/Registry.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"

namespace game {

void TutorialModeRecord::Awake() {
  if (!SaveData::Instance) return;
  // Loaded first, so the rest of the record stays as the player left it.
  SaveLoadManager::LoadGame();
  SaveData::Instance->currentMode = mode;
  SaveData::Instance->currentLevel = level;
  SaveLoadManager::SaveGame();
}

void TutorialModeRecord::Register(engine::Registry& registry) {
  registry.Add<TutorialModeRecord>("TutorialModeRecord")
      .Field("mode", &TutorialModeRecord::mode)
      .Field("level", &TutorialModeRecord::level);
}

}  // namespace game
