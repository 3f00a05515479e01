// The settings a player changes in the menu are applied at once and are there again after a
// restart of the game: control type, quality, sound and music.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "game/frontend/MenuTestScene.h"

namespace {

// One run of the game on `folder`: the menu scene loaded and started, then `play` on its manager.
void RunMenu(const std::string& folder,
             const std::function<void(testing_support::TestEngine&, game::MainMenuManager&)>& play) {
  // The engine lives only as long as this call, so two calls on the same folder act as a game
  // closed and started again; what passes between them has to come from the folder.
  testing_support::TestEngine te(testing_support::TestConfig(folder));
  // Errors from preparing or building the scene become test failures here, so a broken menu text
  // is not mistaken for a lost setting.
  te->scenes().RegisterScene("MainMenu", [](engine::Engine& e) {
    std::vector<engine::LoadError> errors;
    auto data = e.loader().PrepareText("MainMenu", frontend_test::kMenuScene, errors);
    if (data) e.loader().Build(*data, nullptr, errors);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
  });
  // The record is loaded before the notice is marked as accepted, so saving it keeps whatever an
  // earlier run stored. Acceptance has to be in place before the scene loads, since the menu's
  // start checks it.
  game::SaveLoadManager::LoadGame();
  game::SaveData::Instance->PrivacyPolicy = true;
  game::SaveLoadManager::SaveGame();
  ASSERT_TRUE(te->scenes().LoadNow("MainMenu"));
  te.Frames(1);
  auto* menu = te->world().FindObjectOfType<game::MainMenuManager>();
  // A failed ASSERT leaves only this function: `play` is then not called, but the calling test
  // goes on.
  ASSERT_NE(menu, nullptr);
  play(te, *menu);
}

// The object and its Text must exist, as neither pointer is checked; a wrong path crashes the test
// instead of failing it.
std::string Text(testing_support::TestEngine& te, const char* path) {
  return te->world().FindByPath(path)->GetComponent<engine::Text>()->text;
}
bool Shown(testing_support::TestEngine& te, const char* path) { return te->world().FindByPath(path)->activeSelf(); }

}  // namespace

TEST(MainMenuKeptSettings, EachSettingIsAppliedAtOnceAndBackAfterARestart) {
  // `change` is applied in the first run only, while `expect` is checked in both, so it may rely
  // only on state that the menu restores at its start.
  struct Case {
    const char* name;
    std::function<void(game::MainMenuManager&)> change;
    std::function<void(testing_support::TestEngine&, game::MainMenuManager&)> expect;
  };
  const std::vector<Case> cases = {
      {"sound off", [](game::MainMenuManager& m) { m.SoundOff(); },
       [](testing_support::TestEngine& te, game::MainMenuManager& m) {
         EXPECT_FALSE(m.sound);
         EXPECT_FLOAT_EQ(te->audio().masterVolume(), 0.0f);
         EXPECT_TRUE(Shown(te, "Canvas/SettingsPanel/SoundOffTick"));
         EXPECT_FALSE(Shown(te, "Canvas/SettingsPanel/SoundOnTick"));
       }},
      {"music off", [](game::MainMenuManager& m) { m.Music(); },
       [](testing_support::TestEngine& te, game::MainMenuManager& m) {
         EXPECT_FALSE(m.music);
         EXPECT_EQ(Text(te, "Canvas/SettingsPanel/MusicStatus"), "OFF");
         EXPECT_FLOAT_EQ(te->audio().masterVolume(), 0.0f);
       }},
      {"sound off, then music twice: the volume is back",
       [](game::MainMenuManager& m) {
         // Sound and music share one master volume and the last switch used decides it. Music goes
         // off and on again, which ends at volume 1 although `sound` is still false, and a restart
         // must bring back that same mix rather than work the volume out from `sound` alone.
         m.SoundOff();
         m.Music();
         m.Music();
       },
       [](testing_support::TestEngine& te, game::MainMenuManager& m) {
         EXPECT_FALSE(m.sound);
         EXPECT_TRUE(m.music);
         EXPECT_FLOAT_EQ(te->audio().masterVolume(), 1.0f);
       }},
      {"quality one step down from high", [](game::MainMenuManager& m) { m.Pre("Quality"); },
       [](testing_support::TestEngine& te, game::MainMenuManager&) {
         // The menu starts at level 2, HIGH, so one step down is 1.
         EXPECT_EQ(te->device().qualityLevel, 1);
         EXPECT_EQ(Text(te, "Canvas/SettingsPanel/QualityLabel"), "MEDIUM");
       }},
      {"tilt controls", [](game::MainMenuManager& m) { m.CheckControls(2); },
       [](testing_support::TestEngine& te, game::MainMenuManager& m) {
         EXPECT_EQ(game::SaveData::Instance->CurrentControlType, "Gyro");
         EXPECT_EQ(m.currentControlNo, 2);
         EXPECT_TRUE(Shown(te, "Canvas/SettingsPanel/GyroBtn/Tick"));
         EXPECT_FALSE(Shown(te, "Canvas/SettingsPanel/SteeringBtn/Tick"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one case's settings from showing up in the next.
    testing_support::TempFolder folder;
    RunMenu(folder.path(), [&](testing_support::TestEngine& te, game::MainMenuManager& m) {
      c.change(m);
      c.expect(te, m);  // at once
    });
    // Nothing is changed in this second run, so a value that was applied but not stored fails
    // here.
    RunMenu(folder.path(), [&](testing_support::TestEngine& te, game::MainMenuManager& m) { c.expect(te, m); });
  }
}
