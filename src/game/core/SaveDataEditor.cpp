/*
 * Forwards each command to SaveLoadManager; deleting an existing save also resets the record and
 * saves defaults.
 */
#include "game/core/SaveDataEditor.h"

#include "game/core/SaveLoadManager.h"

namespace game {

void SaveDataEditor::LoadGameData() { SaveLoadManager::LoadGame(); }
void SaveDataEditor::SaveGameData() { SaveLoadManager::SaveGame(); }
void SaveDataEditor::DeleteGameData() { SaveLoadManager::ResetSavedGame(); }

}  // namespace game
