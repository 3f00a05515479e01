/*
 * Reaches the live progress record through its save-file JSON form. Read serialises the whole
 * record and picks one field, and Write first uses Read to check the field, then feeds a small
 * JSON change back through the save reader. The entry points refuse to work until the record
 * instance exists.
 */
#include "app/script/ProgressRecord.h"

#include "app/script/ScriptValue.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"
#include "game/core/SaveLoadManager.h"

namespace app {

namespace {

const char* const kNoRecord = "there is no progress record (the game has not started)";

// The field names of the record, for a message about one it does not have.
std::string Fields(const nlohmann::ordered_json& all) {
  std::string out;
  for (const auto& [key, value] : all.items()) out += (out.empty() ? "" : ", ") + key;
  return out;
}

}  // namespace

std::string ProgressRecord::Read(std::string_view field, nlohmann::json& value) {
  if (!game::SaveData::Instance) return kNoRecord;
  const nlohmann::ordered_json all = game::SaveDataJson::Write(*game::SaveData::Instance);
  const auto found = all.find(std::string(field));
  if (found == all.end()) return "the progress record has no field '" + std::string(field) + "'; it has " + Fields(all);
  // The ordered and plain JSON types differ, so the field crosses over as text.
  value = nlohmann::json::parse(found->dump());
  return {};
}

std::string ProgressRecord::Write(std::string_view field, const nlohmann::json& value) {
  nlohmann::json current;
  // Only the error matters: this rejects a missing record or an unknown field before anything is
  // changed.
  if (std::string error = Read(field, current); !error.empty()) return error;
  // Holds just the one field, relying on the reader to leave fields absent from the JSON alone.
  nlohmann::json change = nlohmann::json::object();
  change[std::string(field)] = value;
  std::string problem;
  if (!game::SaveDataJson::Read(change.dump(), *game::SaveData::Instance, problem))
    return "save." + std::string(field) + " cannot hold " + FormatValue(value) + ": " + problem;
  return {};
}

std::string ProgressRecord::Save() {
  if (!game::SaveData::Instance) return kNoRecord;
  game::SaveLoadManager::SaveGame();
  return {};
}

std::string ProgressRecord::Load() {
  if (!game::SaveData::Instance) return kNoRecord;
  game::SaveLoadManager::LoadGame();
  return {};
}

}  // namespace app
