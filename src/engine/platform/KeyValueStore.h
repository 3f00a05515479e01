#pragma once
// Integer settings by key, kept in "settings.json" in the data folder and written on every change.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class DataFolder;
class Log;

class KeyValueStore {
 public:
  static constexpr const char* kFileName = "settings.json";

  KeyValueStore(const DataFolder& folder, Log& log);

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Reads the file again; a damaged file is reported and ignored.
  void Load();

 private:
  void Save();
  const DataFolder& folder_;
  Log& log_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
