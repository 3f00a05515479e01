/*
 * Keeps whole-number settings in a map and mirrors them to a JSON file in the data folder. Load
 * fills the map at construction, lookups use the map alone, and changes rewrite the whole file
 * through Save.
 */
#include "engine/platform/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

KeyValueStore::KeyValueStore(const DataFolder& folder, Log& log) : folder_(folder), log_(log) { Load(); }

void KeyValueStore::Load() {
  values_.clear();
  // No file is the normal state of a first run, so it gives no warning.
  if (!folder_.Exists(kFileName)) return;
  auto text = folder_.Read(kFileName);
  // With exceptions turned off, bad JSON yields a discarded value. That, an unreadable file and a
  // top-level array all fail the object test below.
  const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_object()) {
    log_.Warning(std::string("settings file ") + folder_.PathOf(kFileName) + " is damaged; using defaults");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // The range is tested in 64 bits before narrowing: 3000000000 is skipped with a warning, while
    // the other keys still load.
    if (value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX)
      values_[key] = value.get<int>();
    else
      log_.Warning("settings file: key '" + key + "' is not a whole number; ignored");
  }
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Setting the value a key already has costs no disk write.
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  Save();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  Save();
}

void KeyValueStore::Save() {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;
  std::string error;
  if (!folder_.Write(kFileName, json.dump(2), &error)) log_.Error("settings not saved: " + error);
}

}  // namespace engine
