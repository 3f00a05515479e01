/*
 * Checks where the salt comes from, that it changes the hash, and that it does not show up in the
 * data folder or the log. SaltVariable sets the environment, StartGame picks the salt up from
 * there, and Use binds one directly to give a hash to compare with. The variable must therefore be
 * in place before the game is started.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/SaveFileTestBase.h"
#include "game/core/SaveSalt.h"

using game::SaveLoadManager;
using game::SaveSalt;
using Json = nlohmann::ordered_json;

namespace {

// Sets the salt variable for one test and puts the old value back afterwards.
class SaltVariable {
 public:
  // Null removes the variable, which lets a test cover the unset case as well as the empty one.
  explicit SaltVariable(const char* value) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the environment changes.
    if (const char* old = std::getenv(SaveSalt::kVariable)) old_ = old;
    if (value)
      ::setenv(SaveSalt::kVariable, value, 1);
    else
      ::unsetenv(SaveSalt::kVariable);
  }
  // Runs on an early return from a failed assertion too, so later tests in the process see the
  // earlier environment.
  ~SaltVariable() {
    if (old_)
      ::setenv(SaveSalt::kVariable, old_->c_str(), 1);
    else
      ::unsetenv(SaveSalt::kVariable);
  }

 private:
  // Empty when the variable was not set, which differs from being set to an empty string.
  std::optional<std::string> old_;
};

}  // namespace

TEST(SaveSalt, TheEnvironmentReplacesTheBuiltInValueOnlyWhenSetAndNotEmpty) {
  EXPECT_EQ(SaveSalt::BuiltIn().size(), 8u);
  EXPECT_EQ(SaveSalt::Choose(nullptr), SaveSalt::BuiltIn());
  EXPECT_EQ(SaveSalt::Choose(""), SaveSalt::BuiltIn());
  EXPECT_EQ(SaveSalt::Choose("EnvSalt1"), "EnvSalt1");
}

class SaveSaltFixture : public SaveFileTestBase {};

TEST_F(SaveSaltFixture, StartingTheGameReadsTheSaltFromTheEnvironment) {
  const struct {
    const char* variable;
    std::string salt;
  } cases[] = {
      {"EnvSalt1", "EnvSalt1"}, {"", std::string(SaveSalt::BuiltIn())}, {nullptr, std::string(SaveSalt::BuiltIn())}};
  for (const auto& c : cases) {
    // Declared inside the loop, so the old value is back before the next case sets its own.
    SaltVariable variable(c.variable);
    game::StartGame(*engine);
    // Taken before Use replaces the salt that the start chose. The salt is judged by its effect on
    // a fixed text.
    const std::string started = SaveLoadManager::GetHashedData("abc");
    SaveLoadManager::Use(data(), log(), c.salt);
    EXPECT_EQ(started, SaveLoadManager::GetHashedData("abc")) << (c.variable ? c.variable : "unset");
  }
  SaveLoadManager::Use(data(), log(), "EnvSalt1");
  const std::string underEnvSalt = SaveLoadManager::GetHashedData("abc");
  SaveLoadManager::Use(data(), log(), std::string(SaveSalt::BuiltIn()));
  EXPECT_NE(underEnvSalt, SaveLoadManager::GetHashedData("abc")) << "the salt is part of the hash";
}

TEST_F(SaveSaltFixture, AFileSavedUnderAnotherSaltFailsTheCheck) {
  SaveLoadManager::Use(data(), log(), "SaltOne1");
  SavedFile(900, 3);
  // The file is untouched, but its hash was made with the other salt, so the load treats it as
  // changed and the coins go from 900 to 1500.
  SaveLoadManager::Use(data(), log(), "SaltTwo2");
  SaveLoadManager::LoadGame();
  EXPECT_TRUE(TamperWarningLogged());
  EXPECT_EQ(record().UserCoins, 1500);
}

TEST_F(SaveSaltFixture, TheSaltIsNeverWrittenToTheFileOrTheLog) {
  const std::string salt = "QzSalt77";
  SaltVariable variable(salt.c_str());
  // SetUp has already started the game under another salt, so a second start is needed for this
  // one to take effect.
  game::StartGame(*engine);
  SaveLoadManager::LoadGame();  // first start
  SavedFile(900, 3);
  Json file = FileJson();
  file["UserCoins"] = 5;
  WriteJson(file);
  SaveLoadManager::LoadGame();  // tamper check fails, reset
  SaveLoadManager::ResetSavedGame();
  ASSERT_TRUE(data().Exists(kFile));

  // Goes through the whole folder rather than just the save file, so a side file holding the salt
  // would be found as well.
  for (const auto& entry : std::filesystem::directory_iterator(data().root())) {
    const auto text = data().Read(entry.path().filename().string());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find(salt), std::string::npos) << entry.path();
  }
  // Without this, an empty log would pass the search below and prove nothing.
  EXPECT_FALSE(log().history().empty());
  EXPECT_FALSE(log().Contains(salt));
}
