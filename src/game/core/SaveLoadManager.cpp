#include "game/core/SaveLoadManager.h"

#include <memory>
#include <optional>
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

// The record with the file's keys applied, or nothing (with the reason) when the file cannot be
// read or understood. The record in memory is not touched either way.
std::optional<SaveData> ReadSaveFile(const engine::DataFolder& folder, std::string& problem) {
  const std::optional<std::string> text = folder.Read(kFileName, &problem);
  if (!text) return std::nullopt;
  SaveData loaded = Record();
  if (!SaveDataJson::Read(*text, loaded, problem)) return std::nullopt;
  return loaded;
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
  const Binding& bound = Bound();
  if (!bound.folder) return;
  const std::string path = GetFilePath();
  if (!bound.folder->Exists(kFileName)) {
    bound.log->Info("<color=Green>New Save Game File Created</color>" + path);
    SaveGame();
    return;
  }
  // The whole file is checked before the record takes any of it, so a damaged file can only
  // ever lead to the defaults below, never to a half-loaded record.
  std::string problem;
  if (std::optional<SaveData> loaded = ReadSaveFile(*bound.folder, problem)) {
    *SaveData::Instance = std::move(*loaded);
    const std::string expected = GetHashedData(JsonConvertor());
    if (!expected.empty() && expected == SaveData::Instance->hashedSaveData) return;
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
  const Binding& bound = Bound();
  if (!bound.folder) return;
  const std::string path = GetFilePath();
  bound.log->Info("Saving Contents: <color=Green>Successful</color>" + path);
  SaveData& record = Record();
  record.hashedSaveData = GetHashedData(JsonConvertor());
  // DataFolder::Write replaces the file through a synced temporary file and a rename, so an
  // interrupted save leaves the previous save in place.
  std::string error;
  if (!bound.folder->Write(kFileName, SaveDataJson::Text(record), &error))
    bound.log->Error("Could not save the game to " + path + ": " + error + "; the progress stays in memory");
}

void SaveLoadManager::ResetSavedGame() {
  const Binding& bound = Bound();
  if (!bound.folder || !bound.folder->Exists(kFileName)) return;
  const std::string path = GetFilePath();
  std::string error;
  if (!bound.folder->Delete(kFileName, &error)) bound.log->Error("Could not delete the save file: " + error);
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
