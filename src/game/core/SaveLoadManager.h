#pragma once
// The save system: mirrors SaveData::Instance to "SaveFile.json" in the data folder, with a
// tamper hash over the five protected fields. All operations are static and synchronous.

#include <string>
#include <string_view>

namespace engine {
class DataFolder;
class Log;
}  // namespace engine

namespace game {

class SaveLoadManager {
 public:
  // Binds the save system to the data folder and log of the engine that runs the game, and reads
  // the salt setting (SaveSalt). Until the first binding, and after Release, loads, saves and
  // resets do nothing: there is no folder to mirror the record to.
  static void Use(const engine::DataFolder& folder, engine::Log& log);
  // The same with a given salt (tests and tools that must not depend on the build or environment).
  static void Use(const engine::DataFolder& folder, engine::Log& log, std::string salt);
  // Unbinds when bound to `folder`: its engine is going away.
  static void Release(const engine::DataFolder& folder);

  // Reads the file into SaveData::Instance. A missing file is created from the record in memory;
  // a file that fails the tamper check or cannot be understood is replaced by defaults. A file
  // that cannot be read is left as it is, with one error, and the record in memory stays; so it
  // does after a failed save: the load then tries that save again instead of reading the file.
  static void LoadGame();
  // Writes SaveData::Instance with a fresh hash, replacing the whole file atomically. When the
  // folder cannot be written (or the file there could not be read, and so is kept), the record
  // stays in memory and one error names the path and reason.
  static void SaveGame();
  // With a file: deletes it, replaces the record by a default one and saves. Without: nothing.
  static void ResetSavedGame();

  // The data folder joined with "SaveFile.json".
  static std::string GetFilePath();
  // The pretty-printed JSON of SaveData::Instance->ClassObject(): the text the hash covers.
  static std::string JsonConvertor();
  // SHA-256 of the text followed by the salt; each byte as upper-case hex without zero padding
  // (0x0A gives "A"), so 32 to 64 characters that are only ever compared as a whole.
  static std::string GetHashedData(std::string_view gamedatacontents);
};

}  // namespace game
