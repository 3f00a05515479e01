/*
 * Exercises loading, saving, resetting and the editor commands against a real file and the record
 * in memory. The usual path is to save a valid file with SavedFile, edit its JSON, write it back,
 * load it, and then compare the record, the file and the log. A load whose hash matches fills the
 * existing record, while a mismatch puts both record and file back to defaults. SavedFile clears
 * the log, so exact log comparisons see only what follows it.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/core/SaveDataEditor.h"
#include "game/core/SaveFileTestBase.h"

using engine::LogLevel;
using game::SaveData;
using game::SaveLoadManager;
using Json = nlohmann::ordered_json;

class SaveLoadManagerFixture : public SaveFileTestBase {};

TEST_F(SaveLoadManagerFixture, FirstStartCreatesTheFileWithAValidHashThatTheNextLoadAccepts) {
  ASSERT_FALSE(data().Exists(kFile));
  SaveLoadManager::LoadGame();

  EXPECT_EQ(record(), SavedDefaults()) << "defaults stay in force";
  // The whole history is compared, so the order counts and an extra line fails the test. Lines
  // from starting the game are not in it because SetUp clears them.
  const std::vector<std::pair<LogLevel, std::string>> lines = {
      {LogLevel::Info, "<color=Green>New Save Game File Created</color>" + path()},
      {LogLevel::Info, "Saving Contents: <color=Green>Successful</color>" + path()}};
  EXPECT_EQ(log().history(), lines);

  const Json file = FileJson();
  EXPECT_EQ(file["UserCoins"], 1500);
  // Recomputing from the record after the save works because JsonConvertor leaves the stored hash
  // out of its text.
  EXPECT_EQ(file["hashedSaveData"], SaveLoadManager::GetHashedData(SaveLoadManager::JsonConvertor()));
  // A digest has 32 bytes and each prints as one or two digits, so the length lies between 32 and
  // 64.
  EXPECT_GE(file["hashedSaveData"].get<std::string>().size(), 32u);

  // Kept only to compare addresses. Filling the record in place means that references to it stay
  // valid across an accepted load.
  const SaveData* before = SaveData::Instance.get();
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(SaveData::Instance.get(), before) << "an accepted load fills the record in place";
}

TEST_F(SaveLoadManagerFixture, EditingAProtectedFieldInTheFileResetsAllProgress) {
  // Each edit leaves the file as valid JSON and changes either one protected value or the hash, so
  // the rejection comes from the comparison and not from a parse error.
  const struct {
    const char* name;
    std::function<void(Json&)> edit;
  } cases[] = {
      {"UserCoins", [](Json& f) { f["UserCoins"] = 999999; }},
      {"LevelUnlocked", [](Json& f) { f["LevelUnlocked"] = 9; }},
      {"isPlayerUnlocked", [](Json& f) { f["isPlayerUnlocked"][1] = false; }},
      {"PrivacyPolicy", [](Json& f) { f["PrivacyPolicy"] = true; }},
      {"CurrentLevel", [](Json& f) { f["CurrentLevel"] = 2; }},
      {"the hash itself", [](Json& f) { f["hashedSaveData"] = "0123456789ABCDEF0123456789ABCDEF"; }},
      {"the hash in lower case",
       [](Json& f) {
         // The stored hash has upper-case letters, so lowering them gives the same number in
         // another spelling. The load still rejects it, which shows that the comparison is by
         // exact text.
         std::string hash = f["hashedSaveData"];
         for (char& c : hash) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         f["hashedSaveData"] = hash;
       }},
  };
  for (const auto& c : cases) {
    // Saved anew for each case, since the previous one left defaults on disk. Coins 900 and bus 3
    // both differ from the defaults 1500 and 0, so a reset is visible in a protected and an
    // unprotected field.
    Json file = SavedFile(900, 3);
    c.edit(file);
    WriteJson(file);
    SaveLoadManager::LoadGame();

    // The bus was not edited, yet it is lost too: a mismatch discards the whole record, not just
    // the field that differs.
    EXPECT_EQ(record(), SavedDefaults()) << c.name << ": coins back to 1500, the chosen bus back to 0";
    // The success line is expected twice because a rejected load writes the file two times, the
    // first of them as part of the reset.
    const std::vector<std::pair<LogLevel, std::string>> lines = {
        {LogLevel::Warning, "<color=Red>Changes Detected</color>"},
        {LogLevel::Info, "<color=Yellow>Creating New File</color>"},
        {LogLevel::Info,
         "<color=Green>Save File Is Set To Default Values, Saving New Default Contents </color>" + path()},
        {LogLevel::Info, "Saving Contents: <color=Green>Successful</color>" + path()},
        {LogLevel::Info, "Saving Contents: <color=Green>Successful</color>" + path()}};
    EXPECT_EQ(log().history(), lines) << c.name;
    EXPECT_EQ(FileJson()["UserCoins"], 1500) << c.name << ": the file is rewritten with defaults";
    EXPECT_EQ(FileJson()["currentBus"], 0) << c.name;
    // The rewritten file must carry a matching hash; without it every later start would reset the
    // progress again.
    EXPECT_TRUE(NextLoadAccepts()) << c.name;
  }
}

TEST_F(SaveLoadManagerFixture, EditingAnUnprotectedFieldInTheFileIsAcceptedWithoutNotice) {
  const struct {
    const char* name;
    std::function<void(Json&)> edit;
    // Tells whether the edited value reached the record, since a silent load alone would not prove
    // that it was read.
    std::function<bool(const SaveData&)> loaded;
  } cases[] = {
      {"currentBus", [](Json& f) { f["currentBus"] = 7; }, [](const SaveData& r) { return r.currentBus == 7; }},
      {"busDatas", [](Json& f) { f["busDatas"] = Json::parse(R"([{"unlocked": true}, {"PaintId": 2}])"); },
       [](const SaveData& r) {
         return r.busDatas.size() == 2 && r.busDatas[0].unlocked && r.busDatas[1].PaintId == 2;
       }},
      {"profileName", [](Json& f) { f["profileName"] = "Zoë"; },
       [](const SaveData& r) { return r.profileName == "Zoë"; }},
      {"missionModeLevels", [](Json& f) { f["missionModeLevels"] = Json::parse("[true,true,true,true,true,true]"); },
       [](const SaveData& r) { return r.missionModeLevels == std::vector<bool>(6, true); }},
  };
  for (const auto& c : cases) {
    Json file = SavedFile(900, 3);
    c.edit(file);
    WriteJson(file);
    SaveLoadManager::LoadGame();
    // An empty log also rules out a rewrite, because a save would have left its success line.
    EXPECT_TRUE(log().history().empty()) << c.name;
    EXPECT_TRUE(c.loaded(record())) << c.name;
    // The protected value comes from the same file, so 900 shows that no reset happened on the
    // way.
    EXPECT_EQ(record().UserCoins, 900) << c.name;
  }
}

TEST_F(SaveLoadManagerFixture, ResetWithoutAFileChangesNothingAtAll) {
  record().UserCoins = 42;
  const SaveData* before = SaveData::Instance.get();
  // With no file on disk the reset stops before it touches the record, so 42 coins survive and no
  // default file appears.
  SaveLoadManager::ResetSavedGame();
  EXPECT_EQ(SaveData::Instance.get(), before);
  EXPECT_EQ(record().UserCoins, 42);
  EXPECT_FALSE(data().Exists(kFile));
  EXPECT_TRUE(log().history().empty());
}

TEST_F(SaveLoadManagerFixture, ResetWithAFileReplacesRecordAndFileByDefaults) {
  SavedFile(900, 3);
  // For comparing addresses only. The reset replaces the object that Instance owns, so this
  // pointer must not be read through afterwards.
  const SaveData* before = SaveData::Instance.get();
  SaveLoadManager::ResetSavedGame();
  EXPECT_NE(SaveData::Instance.get(), before) << "the record is replaced, not edited";
  EXPECT_EQ(record().UserCoins, 1500);
  EXPECT_EQ(FileJson()["UserCoins"], 1500);
  EXPECT_TRUE(Logged(LogLevel::Info,
                     "<color=Green>Save File Is Set To Default Values, Saving New Default Contents </color>" + path()));
  EXPECT_TRUE(NextLoadAccepts());
}

TEST_F(SaveLoadManagerFixture, AChangeInMemoryIsLostAtTheNextLoad) {
  SavedFile(900, 3);
  // Neither change is saved, so the file still holds 900 and 3, and the load puts those values
  // back over 5000 and 8.
  record().UserCoins = 5000;
  record().currentBus = 8;
  SaveLoadManager::LoadGame();
  EXPECT_EQ(record().UserCoins, 900);
  EXPECT_EQ(record().currentBus, 3);
}

TEST_F(SaveLoadManagerFixture, KeysTheFileLacksKeepTheirValuesAndUnknownKeysAreIgnored) {
  Json file = SavedFile(900, 3);
  // Both erased keys are unprotected, so the hash still matches and the load goes on to fill the
  // record.
  file.erase("avatarId");
  file.erase("busDatas");
  file["aKeyFromAnotherVersion"] = Json::parse(R"({"x": [1, 2]})");
  WriteJson(file);
  // Set after the save, so these values exist only in memory. They would be lost if the load began
  // from a new record instead of filling the current one. The bus is the counterexample: its key
  // is in the file, so 3 replaces 1.
  record().avatarId = 6;
  record().busDatas.resize(4);
  record().currentBus = 1;
  SaveLoadManager::LoadGame();
  EXPECT_FALSE(TamperWarningLogged());
  EXPECT_EQ(record().avatarId, 6);
  EXPECT_EQ(record().busDatas.size(), 4u);
  EXPECT_EQ(record().currentBus, 3) << "a key the file holds replaces the field";
}

TEST_F(SaveLoadManagerFixture, TheFileIsPrettyPrintedInDeclarationOrderWithTheHashLast) {
  // One entry is enough to show the indentation of an object nested inside an array.
  record().busDatas.resize(1);
  SaveLoadManager::SaveGame();
  std::vector<std::string> keys;
  // The ordered JSON type keeps keys as they stand in the file. The plain nlohmann type would sort
  // them by name and hide the writer's order.
  const Json file = FileJson();
  for (const auto& [key, value] : file.items()) keys.push_back(key);
  // CurrentLevel and currentLevel are two separate keys that differ only in case. Only the first
  // is protected by the hash.
  const std::vector<std::string> expected = {"UserCoins",
                                             "LevelUnlocked",
                                             "isPlayerUnlocked",
                                             "PrivacyPolicy",
                                             "CurrentLevel",
                                             "avatarId",
                                             "profileName",
                                             "CompanyName",
                                             "CurrentControlType",
                                             "currentPath",
                                             "sat1",
                                             "sat2",
                                             "busDatas",
                                             "currentLevel",
                                             "courtesyLevelUnlocked",
                                             "missionModeLevels",
                                             "schoolBusModeLevels",
                                             "routeReward",
                                             "playedCount",
                                             "currentMode",
                                             "currentMission",
                                             "currentSchoolBusLevel",
                                             "currentBus",
                                             "lastMode",
                                             "Player1Name",
                                             "Player2Name",
                                             "Player3Name",
                                             "Player1Avatar",
                                             "Player2Avatar",
                                             "Player3Avatar",
                                             "hashedSaveData"};
  EXPECT_EQ(keys, expected);
  const std::string text = FileText();
  // Searching backwards from position 0 can match only at the start, so this is a test for how the
  // text begins.
  EXPECT_EQ(text.rfind("{\n    \"UserCoins\": 1500,\n    \"LevelUnlocked\": 0,\n", 0), 0u) << text;
  EXPECT_NE(text.find("\n    \"busDatas\": [\n        {\n            \"PaintId\": 13,\n"), std::string::npos);
}

TEST_F(SaveLoadManagerFixture, AnEmptyProfileNameIsWrittenAsAnEmptyString) {
  record().profileName.clear();
  SaveLoadManager::SaveGame();
  // Looks for the key together with its empty value, so leaving the key out or writing null would
  // fail.
  EXPECT_NE(FileText().find("\n    \"profileName\": \"\",\n"), std::string::npos);
  EXPECT_TRUE(FileJson()["profileName"].is_string());
}

TEST_F(SaveLoadManagerFixture, TheFilePathIsTheDataFolderJoinedWithTheFileName) {
  EXPECT_EQ(SaveLoadManager::GetFilePath(), engine->data().root() + "/SaveFile.json");
}

TEST_F(SaveLoadManagerFixture, EditorCommandsSaveLoadAndDeleteTheFile) {
  record().UserCoins = 700;
  game::SaveDataEditor::SaveGameData();
  EXPECT_EQ(FileJson()["UserCoins"], 700);
  // Changed in memory without saving, so the load has something to undo: 1 goes back to the 700 in
  // the file.
  record().UserCoins = 1;
  game::SaveDataEditor::LoadGameData();
  EXPECT_EQ(record().UserCoins, 700);
  // Despite its name, the command leaves a file behind, holding the default 1500 coins.
  game::SaveDataEditor::DeleteGameData();
  EXPECT_EQ(record().UserCoins, 1500);
  EXPECT_EQ(FileJson()["UserCoins"], 1500);
}

TEST_F(SaveLoadManagerFixture, WithoutAnEngineNothingIsReadOrWritten) {
  // Ends the binding between the save system and the engine while the fixture still owns the
  // engine, so its folder and log can be examined below. TearDown stops the game a second time, so
  // stopping has to be repeatable.
  game::StopGame(*engine);
  record().UserCoins = 77;
  // All three entry points have to return quietly. A load that went ahead would create a file
  // here, since none exists yet.
  SaveLoadManager::SaveGame();
  SaveLoadManager::LoadGame();
  SaveLoadManager::ResetSavedGame();
  EXPECT_FALSE(data().Exists(kFile));
  EXPECT_EQ(record().UserCoins, 77);
  EXPECT_TRUE(log().history().empty());
}
