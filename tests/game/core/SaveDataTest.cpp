/*
 * Checks the save record in memory and its JSON form: the defaults, the two ways of making a
 * record from the five protected fields, and the bus records inside it. The JSON tests go through
 * SaveDataJson, which writes a record to an ordered object or to text and reads text into an
 * existing record, reporting failure through its result and a problem text.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/BusDataS.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"

using game::BusDataS;
using game::SaveData;
using game::SaveDataJson;
using Json = nlohmann::ordered_json;

TEST(SaveData, FreshRecordWritesEveryFieldWithItsDefaultInDeclarationOrder) {
  // The key order is compared too: ordered_json equality walks the keys in order.
  const Json expected = Json::parse(R"({
    "UserCoins": 1500, "LevelUnlocked": 0, "isPlayerUnlocked": [true, true, true], "PrivacyPolicy": false,
    "CurrentLevel": 0, "avatarId": 0, "profileName": "", "CompanyName": "", "CurrentControlType": "ButtonControl",
    "currentPath": "", "sat1": 0, "sat2": 0, "busDatas": [], "currentLevel": 0, "courtesyLevelUnlocked": 1,
    "missionModeLevels": [true, false, false, false, false, false], "schoolBusModeLevels": 1, "routeReward": 0,
    "playedCount": 0, "currentMode": "", "currentMission": 0, "currentSchoolBusLevel": 1, "currentBus": 0,
    "lastMode": "", "Player1Name": "", "Player2Name": "", "Player3Name": "", "Player1Avatar": 0,
    "Player2Avatar": 0, "Player3Avatar": 0, "hashedSaveData": ""})");
  const Json written = SaveDataJson::Write(SaveData());
  EXPECT_EQ(written, expected) << written.dump(2);
}

TEST(SaveData, FiveArgumentConstructorSetsOnlyTheProtectedFieldsOverTheDefaults) {
  // Every argument differs from its default (1500, 0, all true, false, 0), so one that is dropped
  // or swapped shows in the comparison.
  const SaveData made(900, 4, {false, true, false}, true, 2);
  SaveData expected;
  expected.UserCoins = 900;
  expected.LevelUnlocked = 4;
  expected.isPlayerUnlocked = {false, true, false};
  expected.PrivacyPolicy = true;
  expected.CurrentLevel = 2;
  EXPECT_EQ(made, expected);
}

TEST(SaveData, ProtectedCopyKeepsTheFiveProtectedFieldsAndDefaultsTheRest) {
  SaveData played(250, 7, {true, false, true}, true, 5);
  played.avatarId = 3;
  played.profileName = "Ada";
  played.busDatas.resize(2);
  played.currentBus = 1;
  played.currentMode = "Carrer";
  played.missionModeLevels = {true, true, true, false, false, false};
  played.hashedSaveData = "ABC";

  // Other fields were changed above, so a plain copy of the whole record would fail here.
  const SaveData copy = played.ClassObject();
  EXPECT_EQ(copy, SaveData(250, 7, {true, false, true}, true, 5));
  EXPECT_EQ(copy.hashedSaveData, "");
  EXPECT_TRUE(copy.busDatas.empty());
}

TEST(SaveDataBusRecords, AreWrittenWithTheirKeysInOrderAndReadBackExactly) {
  SaveData record;
  BusDataS bus;
  bus.PaintId = 4;
  bus.unlocked = true;
  bus.engine = 0.15f;
  // Values like these and the two below have no short exact decimal form, so writing too few
  // digits would change them on the way back.
  bus.brakes = 1.9999999f;
  bus.accerlation = 0.1f * 7;
  bus.handling = 3.0e-7f;
  record.busDatas = {BusDataS(), bus};
  const Json written = SaveDataJson::Write(record);

  std::string keys;
  // ordered_json walks keys in the order they were inserted, so the joined string pins the writing
  // order.
  for (const auto& [key, value] : written["busDatas"][1].items()) keys += key + " ";
  EXPECT_EQ(keys,
            "PaintId RimsId wrapsId wrapsActive unlockedRims unlockedpaints unlockedWraps wifi screens meals seats "
            "unlocked engine brakes accerlation handling ");
  // A rating is written as the shortest number that reads back as the same float.
  EXPECT_NE(SaveDataJson::Text(record).find("\"engine\": 0.15,"), std::string::npos);

  SaveData loaded;
  std::string problem;
  ASSERT_TRUE(SaveDataJson::Read(SaveDataJson::Text(record), loaded, problem)) << problem;
  EXPECT_EQ(loaded.busDatas, record.busDatas);
}

TEST(SaveDataBusRecords, KeysAnElementLacksTakeTheValuesOfAnUntouchedBus) {
  SaveData loaded;
  std::string problem;
  // The text holds one key of the record and two of the bus, and reading still succeeds: an absent
  // key is no error.
  ASSERT_TRUE(SaveDataJson::Read(R"({"busDatas": [{"unlocked": true, "engine": 0.5}]})", loaded, problem)) << problem;
  ASSERT_EQ(loaded.busDatas.size(), 1u);
  BusDataS expected;
  expected.unlocked = true;
  expected.engine = 0.5f;
  EXPECT_EQ(loaded.busDatas[0], expected);
  // The paint list has 13 entries, 0 to 12, so index 13 points at none of them.
  EXPECT_EQ(loaded.busDatas[0].PaintId, 13) << "no paint bought";
  EXPECT_EQ(loaded.busDatas[0].unlockedpaints.size(), 13u);
}
