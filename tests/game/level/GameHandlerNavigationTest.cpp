// Pause and resume, and leaving a level: home, restart and the next level by mode.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneLoader.h"
#include "game/ads/admanager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelTestScene.h"

using game::GameHandler;
using game::SaveLoadManager;

namespace {

// Checks pausing, resuming and the ways out of a level. SetUp registers a bare menu and a second
// name for the test level, so the active scene's name tells where a call led. Home, Restart and
// Next only ask for a change of scene; FinishSceneChange runs the frame that carries it out, after
// which Handler() has to be asked for the new level's controller. What the next level needs to
// know travels in the save record.
class LevelFlowNavigation : public level_test::LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    te->scenes().RegisterScene("MainMenu", [](engine::Engine& e) { e.world().CreateObject("Menu"); });
    // The level again under the race scene's name, to tell "the active scene" from "CarrerMode".
    te->scenes().RegisterScene("RaceMode", [](engine::Engine& e) {
      std::vector<engine::LoadError> errors;
      auto data = e.loader().PrepareScene("TestLevel", errors);
      // Build takes the data by reference, so a scene that could not be prepared has to stop here.
      ASSERT_NE(data, nullptr);
      ASSERT_TRUE(e.loader().Build(*data, nullptr, errors));
    });
  }
  // A reversing beeper, as the gear switch makes one.
  engine::GameObject& StartReversing() {
    game::SoundManager::Instance->PlayandGenerateSound(game::SoundType::Reverse);
    engine::GameObject* beeper = game::SoundManager::Instance->ReverseSound.Get();
    EXPECT_NE(beeper, nullptr);
    return *beeper;
  }
  engine::AudioSource& AudioOf(engine::GameObject& object) { return *object.GetComponent<engine::AudioSource>(); }
  // Runs the frame in which a scene change asked for is carried out.
  void FinishSceneChange() { te.Frames(1); }
};

}  // namespace

TEST_F(LevelFlowNavigation, PauseStopsGameTimeAndTheReversingBeeperAndResumeBringsBothBack) {
  StartLevel();
  engine::GameObject& beeper = StartReversing();
  ASSERT_TRUE(AudioOf(beeper).isPlaying());
  game::admanager::Instance->requests.clear();

  Handler().PauseGame();
  EXPECT_EQ(te->time().timeScale(), 0.0f);
  EXPECT_TRUE(Shown("Canvas/PausePanel"));
  EXPECT_FALSE(AudioOf(beeper).isPlaying());
  EXPECT_EQ(game::admanager::Instance->requests, (std::vector<std::string>{"showBoxBanner", "ShowGenericVideoAd"}));
  // The time scale is 0, so the thirty frames below must add nothing to the clock.
  const float pausedAt = Handler().GameTime;
  te.Frames(30);
  EXPECT_FLOAT_EQ(Handler().GameTime, pausedAt);

  Handler().ResumeGame();
  EXPECT_EQ(te->time().timeScale(), 1.0f);
  EXPECT_FALSE(Shown("Canvas/PausePanel"));
  EXPECT_TRUE(AudioOf(beeper).isPlaying());
  // The list was not emptied after the pause, so only its last entry belongs to the resume.
  EXPECT_EQ(game::admanager::Instance->requests.back(), "hideBoxBanner");
  // Resuming moves no time by itself; the clock grows with the next frame.
  te.Frames(1);
  EXPECT_GT(Handler().GameTime, pausedAt);
}

TEST_F(LevelFlowNavigation, PauseAndResumeWithoutABeeperOnlyChangeTheTimeScale) {
  StartLevel();
  // Without a reversing sound the reference is empty, and both calls have to cope with that.
  ASSERT_FALSE(game::SoundManager::Instance->ReverseSound);
  Handler().PauseGame();
  EXPECT_EQ(te->time().timeScale(), 0.0f);
  Handler().ResumeGame();
  EXPECT_EQ(te->time().timeScale(), 1.0f);
}

TEST_F(LevelFlowNavigation, LeavingALevelRestoresTheTimeScaleDestroysTheBeeperAndLoadsTheRightScene) {
  struct Case {
    const char* name;
    // A pointer to the method lets one loop body try all three ways out.
    void (GameHandler::*leave)();
    const char* scene;
  };
  const Case cases[] = {
      {"home", &GameHandler::Home, "MainMenu"},
      {"restart", &GameHandler::Restart, "TestLevel"},
      {"next in career", &GameHandler::Next, "TestLevel"},
  };
  for (const Case& c : cases) {
    // In this mode Next replays the level, so it leads to the same scene as Restart.
    Record().currentMode = "Carrer";
    StartLevel();
    engine::GameObject& beeper = StartReversing();
    // The time scale must be 0 before leaving; otherwise finding it at 1 afterwards would prove
    // nothing.
    Handler().PauseGame();
    const int loads = te->scenes().loadCount();
    // The beeper is destroyed on the way out. This reference then tests false, where the plain one
    // would dangle.
    const engine::Ref<engine::GameObject> beeperRef(beeper);
    game::admanager::Instance->requests.clear();
    (Handler().*c.leave)();
    // Checked before any frame runs, so the call itself must restore the time scale and not leave
    // it to the next scene.
    EXPECT_EQ(te->time().timeScale(), 1.0f) << c.name;
    EXPECT_EQ(game::admanager::Instance->requests, (std::vector<std::string>{"hideBoxBanner"})) << c.name;
    FinishSceneChange();
    EXPECT_FALSE(beeperRef) << c.name;
    EXPECT_EQ(te->scenes().loadCount(), loads + 1) << c.name;
    EXPECT_EQ(te->scenes().activeSceneName(), c.scene) << c.name;
  }
}

TEST_F(LevelFlowNavigation, NextGoesThroughCourtesyThenSchoolBusLevelsAndAfterAMissionToMissionThree) {
  struct Case {
    const char* name;
    const char* lastMode;
    const char* mode;
    int level;
    const char* modeAfter;
    int levelAfter;
    int missionAfter;
    const char* sceneAfter;
  };
  // Jungle has levels 0 to 8 and Snow 0 to 7, and the end of each leads to level 0 of the other.
  // In the last two rows lastMode decides and not currentMode: Snow level 2 turns into MissionMode
  // with mission 3, while the level number stays 2.
  const Case cases[] = {
      {"courtesy goes on", "", "Jungle", 3, "Jungle", 4, 1, "RaceMode"},
      {"last courtesy level", "", "Jungle", 8, "Snow", 0, 1, "RaceMode"},
      {"school bus goes on", "", "Snow", 0, "Snow", 1, 1, "RaceMode"},
      {"last school-bus level", "", "Snow", 7, "Jungle", 0, 1, "RaceMode"},
      {"career replays", "", "Carrer", 5, "Carrer", 5, 1, "RaceMode"},
      {"race replays", "", "RaceMode", 2, "RaceMode", 2, 1, "RaceMode"},
      {"after a mission", "MissionMode", "Snow", 2, "MissionMode", 2, 3, "CarrerMode"},
      {"after a mission, mission mode", "MissionMode", "MissionMode", 0, "MissionMode", 0, 3, "CarrerMode"},
  };
  for (const Case& c : cases) {
    Record().lastMode = c.lastMode;
    Record().currentMode = c.mode;
    Record().currentLevel = c.level;
    Record().currentMission = 1;
    // Started under this name, a reload ends in RaceMode, and only a mission's fixed target ends
    // in CarrerMode.
    LoadLevel("RaceMode");
    te.Frames(1);
    Handler().Next();
    FinishSceneChange();
    EXPECT_EQ(te->scenes().activeSceneName(), c.sceneAfter) << c.name;
    // Read back from the file, so that values changed only in memory would not count.
    SaveLoadManager::LoadGame();
    const game::SaveData& saved = Record();
    EXPECT_EQ(saved.currentMode, c.modeAfter) << c.name;
    EXPECT_EQ(saved.currentLevel, c.levelAfter) << c.name;
    EXPECT_EQ(saved.currentMission, c.missionAfter) << c.name;
    EXPECT_EQ(saved.lastMode, c.lastMode) << c.name;
  }
}

TEST_F(LevelFlowNavigation, NextPlaysAllCourtesyAndSchoolBusLevelsInTurn) {
  Record().currentMode = "Jungle";
  Record().currentLevel = 0;
  std::vector<std::string> played;
  // 9 Jungle levels, 8 Snow levels and 2 more turns, to see the round begin again.
  for (int i = 0; i < 19; ++i) {
    StartLevel();
    // The started level has loaded the record by now, so this notes what Next really saved.
    played.push_back(Record().currentMode + std::to_string(Record().currentLevel));
    Handler().Next();
    FinishSceneChange();
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 9; ++i) expected.push_back("Jungle" + std::to_string(i));
  for (int i = 0; i < 8; ++i) expected.push_back("Snow" + std::to_string(i));
  expected.push_back("Jungle0");
  expected.push_back("Jungle1");
  EXPECT_EQ(played, expected);
}
