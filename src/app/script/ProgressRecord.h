#pragma once
// The player's progress record (game::SaveData) as scripts see it: its fields by the names the
// save file gives them ("UserCoins", "sat1"), read and set through the save file's own JSON form,
// so a script can only give a field a value the save file could hold. Saving and loading go
// through the game's save system, exactly as the game's own writers do.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace app {

class ProgressRecord {
 public:
  // Each returns an error text, empty on success.
  static std::string Read(std::string_view field, nlohmann::json& value);
  static std::string Write(std::string_view field, const nlohmann::json& value);
  // Writes the record to the save file (SaveLoadManager::SaveGame).
  static std::string Save();
  // Reads the save file into the record (SaveLoadManager::LoadGame).
  static std::string Load();
};

}  // namespace app
