/*
 * Pins how the save hash is made: the text form of the digest, which fields reach the hashed text,
 * and that the hash in a saved file can be recomputed from the record's reduced copy. The tests
 * change the current record and ask SaveLoadManager for the text or the hash, so they depend on
 * the engine start and fresh record that the base fixture provides. Use rebinds the folder, log
 * and salt, and its salt holds for the hashes computed after it.
 */
#include <memory>
#include <string>

#include "game/core/SaveDataJson.h"
#include "game/core/SaveFileTestBase.h"

using game::SaveLoadManager;

class SaveHashFixture : public SaveFileTestBase {};

TEST_F(SaveHashFixture, DigestBytesAreUpperCaseHexWithoutZeroPadding) {
  // Expected values from an independent SHA-256 of text + salt, each byte printed with "%X".
  const struct {
    const char* text;
    const char* salt;
    // Shorter than 64 characters when a digest byte is below 0x10: 0x07 gives "7", not "07".
    const char* hash;
  } cases[] = {
      // digest 07 48 0f ... 06 f0 06 ... 02 ... 0a ...: four one-digit bytes
      {"", "Test1234", "748FB9E85B9396AF6F06CF1C9524AF2531C65FB505CFBD0ADD1E2F31573"},
      {"abc", "Test1234", "9F4213FCE97A8ED4921F5F195B92EA42E81C47B3506C82F59FB55285788772"},
      // digest ... 00 52 8b: a zero byte gives "0"
      {"coins 9", "Test1234", "145092C8E39C7CAE23CBF13FE5947EAB5C02DDAF81524E725322259C00528B"},
      {"Münze", "Test1234", "599AEB659C7A5A13FCBD8F480ECB71FBD159EE513CDA55526691EAF6868DB7"},
      // the same text under another salt; no byte below 0x10, so all 64 digits
      {"abc", "OtherSlt", "CD4969EBD8295516C418C4A59382A7A9B8481E8DE6B882FDA045ECC09DE32221"},
  };
  for (const auto& c : cases) {
    // Must come before the hash call, because GetHashedData takes only the text and uses the salt
    // bound last.
    SaveLoadManager::Use(data(), log(), c.salt);
    EXPECT_EQ(SaveLoadManager::GetHashedData(c.text), c.hash) << '"' << c.text << "\" + " << c.salt;
  }
}

TEST_F(SaveHashFixture, OnlyTheFiveProtectedFieldsChangeTheHashedText) {
  const std::string base = SaveLoadManager::JsonConvertor();
  record().currentBus = 4;
  record().busDatas.resize(3);
  record().profileName = "Ada";
  // The stored hash must stay out of the hashed text; otherwise writing it into the record would
  // change the text it was computed from, and no later check could match.
  record().hashedSaveData = "FF";
  EXPECT_EQ(SaveLoadManager::JsonConvertor(), base);
  const struct {
    const char* name;
    void (*edit)(game::SaveData&);
  } protectedFields[] = {
      {"UserCoins", [](game::SaveData& r) { r.UserCoins = 1501; }},
      {"LevelUnlocked", [](game::SaveData& r) { r.LevelUnlocked = 1; }},
      {"isPlayerUnlocked", [](game::SaveData& r) { r.isPlayerUnlocked[2] = false; }},
      {"PrivacyPolicy", [](game::SaveData& r) { r.PrivacyPolicy = true; }},
      {"CurrentLevel", [](game::SaveData& r) { r.CurrentLevel = 1; }},
  };
  for (const auto& c : protectedFields) {
    // A fresh record for each case drops the previous edit and the unprotected ones above, so one
    // field alone accounts for the difference.
    game::SaveData::Instance = std::make_unique<game::SaveData>();
    c.edit(record());
    EXPECT_NE(SaveLoadManager::JsonConvertor(), base) << c.name;
  }
}

TEST_F(SaveHashFixture, TheFileHashIsTheHashOfThePrettyPrintedProtectedCopy) {
  record().UserCoins = 321;
  record().currentBus = 2;
  SaveLoadManager::SaveGame();
  const std::string copyText = game::SaveDataJson::Text(record().ClassObject());
  EXPECT_NE(copyText.find("\n    \"UserCoins\": 321,\n"), std::string::npos) << "the same writer as the file";
  // The record holds bus 2, but the copy shows 0, which is why a changed bus leaves the hash as it
  // was.
  EXPECT_NE(copyText.find("\n    \"currentBus\": 0,\n"), std::string::npos) << "other fields at their defaults";
  EXPECT_EQ(FileJson()["hashedSaveData"], SaveLoadManager::GetHashedData(copyText));
}
