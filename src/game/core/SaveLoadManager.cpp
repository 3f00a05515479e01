#include "game/core/SaveLoadManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include <openssl/evp.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"
#include "game/core/SaveSalt.h"

namespace game {

namespace {

constexpr std::string_view kFileName = "SaveFile.json";

// The engine services of the running game. The save system itself keeps no game state; this is
// only where it writes and logs, set once per engine by game::StartGame.
struct Binding {
  const engine::DataFolder* folder = nullptr;
  engine::Log* log = nullptr;
  std::string salt;
  // What the record in memory is to the file, so that no load or save loses coins:
  bool synced = false;      // it was read from the file or written to it: the file is an older copy
  bool unsaved = false;     // the last save did not reach the file: the record holds more than it
  bool unreadable = false;  // the file is there but the last read of it failed
};

Binding& Bound() {
  static Binding binding;
  return binding;
}

const std::string& Salt() {
  Binding& binding = Bound();
  if (binding.salt.empty()) binding.salt = SaveSalt::FromEnvironment();
  return binding.salt;
}

SaveData& Record() {
  if (!SaveData::Instance) SaveData::Instance = std::make_unique<SaveData>();
  return *SaveData::Instance;
}

// The file's bytes, or nothing with the reason: the file cannot be read, or it is far larger than
// any record (`damaged`) and so is not read at all.
std::optional<std::string> ReadSaveText(const engine::DataFolder& folder, std::string& problem, bool& damaged) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(folder.PathOf(kFileName), error);
  damaged = !error && size > SaveDataJson::kMaxBytes;
  if (damaged) {
    problem = "larger than " + std::to_string(SaveDataJson::kMaxBytes) + " bytes (" + std::to_string(size) + ")";
    return std::nullopt;
  }
  return folder.Read(kFileName, &problem);
}

std::string UpperHexWithoutPadding(const unsigned char* bytes, unsigned int count) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(2 * count);
  for (unsigned int i = 0; i < count; ++i) {
    if (bytes[i] >= 0x10) hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return hex;
}

}  // namespace

void SaveLoadManager::Use(const engine::DataFolder& folder, engine::Log& log) {
  Use(folder, log, SaveSalt::FromEnvironment());
}

void SaveLoadManager::Use(const engine::DataFolder& folder, engine::Log& log, std::string salt) {
  Bound() = Binding{&folder, &log, std::move(salt)};
}

void SaveLoadManager::Release(const engine::DataFolder& folder) {
  if (Bound().folder == &folder) Bound() = Binding{};
}

void SaveLoadManager::LoadGame() {
  Binding& bound = Bound();
  if (!bound.folder) return;
  const std::string path = GetFilePath();
  if (!bound.folder->Exists(kFileName)) {
    bound.unreadable = false;
    bound.log->Info("<color=Green>New Save Game File Created</color>" + path);
    SaveGame();
    return;
  }
  // After a failed save the file is older than the record: reading it back would take the coins
  // earned since, so the load tries the save again instead, and keeps the record if it fails.
  if (bound.synced && bound.unsaved && !bound.unreadable) {
    SaveGame();
    return;
  }
  // A file that cannot be read may still hold every coin: it is left as it is for a later load,
  // and the game goes on with the record in memory.
  std::string problem;
  bool damaged = false;
  const std::optional<std::string> text = ReadSaveText(*bound.folder, problem, damaged);
  if (!text && !damaged) {
    bound.unreadable = true;
    bound.log->Error("Could not read the save file " + path + ": " + problem +
                     "; it is left as it is and the progress stays in memory");
    return;
  }
  bound.unreadable = false;
  if (bound.synced && bound.unsaved) {
    SaveGame();
    return;
  }
  // The whole file is checked before the record takes any of it, so a damaged file can only
  // ever lead to the defaults below, never to a half-loaded record.
  SaveData loaded = Record();
  if (text && SaveDataJson::Read(*text, loaded, problem)) {
    *SaveData::Instance = std::move(loaded);
    const std::string expected = GetHashedData(JsonConvertor());
    if (!expected.empty() && expected == SaveData::Instance->hashedSaveData) {
      bound.synced = true;
      bound.unsaved = false;
      return;
    }
  } else {
    bound.log->Warning(path + ": " + problem);
  }
  bound.log->Warning("<color=Red>Changes Detected</color>");
  bound.log->Info("<color=Yellow>Creating New File</color>");
  SaveData::Instance = std::make_unique<SaveData>();
  ResetSavedGame();
  SaveGame();
}

void SaveLoadManager::SaveGame() {
  Binding& bound = Bound();
  if (!bound.folder) return;
  const std::string path = GetFilePath();
  bound.log->Info("Saving Contents: <color=Green>Successful</color>" + path);
  SaveData& record = Record();
  record.hashedSaveData = GetHashedData(JsonConvertor());
  if (bound.unreadable) {
    bound.unsaved = true;
    bound.log->Error("Could not save the game to " + path +
                     ": the file there could not be read and is kept; the progress stays in memory");
    return;
  }
  // DataFolder::Write replaces the file through a synced temporary file and a rename, so an
  // interrupted save leaves the previous save in place.
  std::string error;
  if (!bound.folder->Write(kFileName, SaveDataJson::Text(record), &error)) {
    bound.unsaved = true;
    bound.log->Error("Could not save the game to " + path + ": " + error + "; the progress stays in memory");
    return;
  }
  bound.synced = true;
  bound.unsaved = false;
}

void SaveLoadManager::ResetSavedGame() {
  Binding& bound = Bound();
  if (!bound.folder || !bound.folder->Exists(kFileName)) return;
  const std::string path = GetFilePath();
  std::string error;
  if (bound.folder->Delete(kFileName, &error))
    bound.unreadable = false;
  else
    bound.log->Error("Could not delete the save file: " + error);
  SaveData::Instance = std::make_unique<SaveData>();
  bound.log->Info("<color=Green>Save File Is Set To Default Values, Saving New Default Contents </color>" + path);
  SaveGame();
}

std::string SaveLoadManager::GetFilePath() {
  const Binding& bound = Bound();
  return bound.folder ? bound.folder->PathOf(kFileName) : engine::DataFolder().PathOf(kFileName);
}

std::string SaveLoadManager::JsonConvertor() { return SaveDataJson::Text(Record().ClassObject()); }

std::string SaveLoadManager::GetHashedData(std::string_view gamedatacontents) {
  const std::string& salt = Salt();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  const bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1 &&
                  EVP_DigestUpdate(context.get(), gamedatacontents.data(), gamedatacontents.size()) == 1 &&
                  EVP_DigestUpdate(context.get(), salt.data(), salt.size()) == 1 &&
                  EVP_DigestFinal_ex(context.get(), digest, &length) == 1;
  // An empty hash never matches: LoadGame treats it as a failed check.
  return ok ? UpperHexWithoutPadding(digest, length) : std::string();
}

}  // namespace game
