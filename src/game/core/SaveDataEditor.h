#pragma once
// Developer commands on the save file, for the editor and debugging; the game never calls them.

namespace game {

class SaveDataEditor {
 public:
  static void LoadGameData();    // SaveLoadManager::LoadGame
  static void SaveGameData();    // SaveLoadManager::SaveGame
  static void DeleteGameData();  // SaveLoadManager::ResetSavedGame
};

}  // namespace game
