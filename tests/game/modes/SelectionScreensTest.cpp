// The generic mode- and level-selection screens of their own scenes: where each choice fades to,
// what is saved, the buttons the record opens, and one choice per screen: a second press while
// the fade runs is ignored.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/modes/LevelSelectionManager.h"
#include "game/modes/MenuListsRig.h"
#include "game/modes/ModeSelectionManager.h"
#include "packages/fader/ScreenFader.h"
#include "support/TestEngine.h"

using game::LevelSelectionManager;
using game::ModeSelectionManager;
using game::Scene;

namespace {

// Goes through Instance on every call, so the caller gets whichever record is current at that
// moment.
game::SaveData& Record() { return *game::SaveData::Instance; }

// The fader (which survives the loads) and the screen's scene "Selection"; every scene the
// screens name is an empty one of its own.
class SelectionScreen : public ::testing::Test {
 protected:
  static constexpr int kLevels = 5;

  // Only the screen's own scene has content. Its builder captures the fixture and runs on each
  // load of "Selection", so modes and levels are set anew every time and should not be used once
  // another scene has replaced it.
  SelectionScreen() {
    for (const char* name : {"GamePlay", "LevelSelection", "MainMenu", "HelicopterSelection", "ModeSelection"})
      te->scenes().RegisterScene(name, [](engine::Engine&) {});
    te->scenes().RegisterScene("Selection", [this](engine::Engine& e) { Build(e.world()); });
    engine::GameObject& faderObject = te->world().CreateObject("ScreenFader");
    faderObject.AddComponent<fader::ScreenFader>();
  }

  // Both managers sit on one object, and each button gets its children in the fixed order label,
  // lock, strip, which Child relies on by index. The buttons start locked, so an open one was
  // opened by the screen.
  void Build(engine::World& w) {
    engine::GameObject& screen = w.CreateObject("Screen");
    modes = &screen.AddComponent<ModeSelectionManager>();
    levels = &screen.AddComponent<LevelSelectionManager>();
    levels->UnlockedStrip = strip;
    for (int i = 0; i < kLevels; ++i) {
      engine::GameObject& b = w.CreateObject("Level" + std::to_string(i), &screen.transform());
      engine::Button& button = b.AddComponent<engine::Button>();
      button.interactable = false;
      w.CreateObject("Label", &b.transform()).AddComponent<engine::Text>();
      w.CreateObject("Lock", &b.transform());
      w.CreateObject("Strip", &b.transform()).AddComponent<engine::Image>();
      levels->Levels.emplace_back(&button);
    }
  }
  // Saves before loading, so the file and the record in memory agree when the screen starts. A
  // failed load leaves only this helper, not the calling test.
  void OpenScreen() {
    game::SaveLoadManager::SaveGame();
    ASSERT_TRUE(te->scenes().LoadNow("Selection"));
    te.Frames(1);
  }
  std::string ActiveScene() { return te->scenes().activeSceneName(); }
  // Loading overwrites the record in memory, so that is copied first and put back afterwards. The
  // caller learns what the file holds without losing its unsaved changes.
  int SavedCoins() {
    const game::SaveData inMemory = Record();
    game::SaveLoadManager::LoadGame();
    const int coins = Record().UserCoins;
    Record() = inMemory;
    return coins;
  }
  // Child 0 is the label, 1 the lock and 2 the strip.
  engine::GameObject& Child(int level, int child) {
    return levels->Levels[static_cast<size_t>(level)]->transform().GetChild(child).gameObject();
  }

  testing_support::TestEngine te;
  std::shared_ptr<engine::Sprite> strip = modes_test::NamedSprite("UnlockedStrip");
  ModeSelectionManager* modes = nullptr;
  LevelSelectionManager* levels = nullptr;
};

}  // namespace

// Whether a choice saves is read from the coins: memory is put 77 ahead of the file, and after the
// press the file either has the 77 or still has the old amount.
TEST_F(SelectionScreen, EachModeChoiceFadesToItsSceneAndOnlyAModeChoiceSaves) {
  struct Case {
    const char* name;
    std::function<void(ModeSelectionManager&)> press;
    const char* scene;
    bool saves;
  };
  const Case cases[] = {
      {"the free drive", [](ModeSelectionManager& m) { m.ModeSelection("Free"); }, "GamePlay", true},
      {"any other mode", [](ModeSelectionManager& m) { m.ModeSelection("Courtesy"); }, "LevelSelection", true},
      {"back", [](ModeSelectionManager& m) { m.Back(); }, "MainMenu", false},
      {"the helicopter", [](ModeSelectionManager& m) { m.Heli(); }, "HelicopterSelection", false},
  };
  for (const Case& c : cases) {
    OpenScreen();
    const int savedBefore = SavedCoins();
    Record().UserCoins = savedBefore + 77;  // a change not saved yet
    c.press(*modes);
    EXPECT_TRUE(modes->pressed) << c.name;
    EXPECT_EQ(SavedCoins(), c.saves ? savedBefore + 77 : savedBefore) << c.name;
    // A fade takes time before it loads, so the old scene must still be active at 0.3 s. By 1.2 s
    // in all, the new scene is up and the fader is free for the next case.
    te->RunSeconds(0.3);
    EXPECT_EQ(ActiveScene(), "Selection") << c.name << ": loaded before the screen was dark";
    te->RunSeconds(0.9);
    EXPECT_EQ(ActiveScene(), c.scene) << c.name;
    EXPECT_FALSE(fader::ScreenFader::Instance->busy()) << c.name;
    // The next OpenScreen saves this value, which takes the 77 out of the file again and gives
    // each case the same starting amount.
    Record().UserCoins = savedBefore;
  }
}

TEST_F(SelectionScreen, ASecondPressWhileTheFadeRunsIsIgnored) {
  OpenScreen();
  // Taken after OpenScreen, since opening the screen is a load of its own.
  const int loadsBefore = te->scenes().loadCount();
  modes->ModeSelection("Free");
  te->RunSeconds(0.2);
  modes->Back();
  modes->Heli();
  modes->ModeSelection("Courtesy");
  // Far longer than one fade needs, so a press that had been queued rather than ignored would show
  // up as a second load or another scene.
  te->RunSeconds(3.0);
  EXPECT_EQ(ActiveScene(), "GamePlay");
  EXPECT_EQ(te->scenes().loadCount(), loadsBefore + 1);

  OpenScreen();
  Record().LevelUnlocked = kLevels - 1;
  // The record was changed after the screen had opened, so the buttons have to be worked out again
  // before a level is chosen.
  levels->CheckUnlockLevels();
  levels->SelectLevel(3);
  te->RunSeconds(0.2);
  levels->SelectLevel(1);
  levels->Back();
  te->RunSeconds(3.0);
  EXPECT_EQ(ActiveScene(), "GamePlay");
  // Reading the file back shows that the ignored press on level 1 did not overwrite the saved
  // choice of 3.
  game::SaveLoadManager::LoadGame();
  EXPECT_EQ(Record().CurrentLevel, 3);
}

// LevelUnlocked is the zero-based index of the last open level, so the number of open buttons is
// one more, held between 0 and the five buttons: 2 opens three, 40 opens five, and -2 opens none.
TEST_F(SelectionScreen, TheLevelButtonsAreNumberedAndTheRecordOpensUpToLevelUnlocked) {
  struct Case {
    const char* name;
    int levelUnlocked;
    int open;
  };
  const Case cases[] = {
      {"the first level", 0, 1},
      {"three levels", 2, 3},
      {"beyond the buttons", 40, kLevels},
      {"a negative record", -2, 0},
  };
  for (const Case& c : cases) {
    Record().LevelUnlocked = c.levelUnlocked;
    OpenScreen();
    for (int i = 0; i < kLevels; ++i) {
      const bool open = i < c.open;
      // Labels count from one, so the button at index 0 reads "Level 1".
      EXPECT_EQ(Child(i, 0).GetComponent<engine::Text>()->text, "Level " + std::to_string(i + 1)) << c.name;
      EXPECT_EQ(levels->Levels[static_cast<size_t>(i)]->interactable, open) << c.name << " " << i;
      EXPECT_EQ(Child(i, 1).activeSelf(), !open) << c.name << " " << i;
      EXPECT_EQ(Child(i, 2).GetComponent<engine::Image>()->sprite, open ? strip : nullptr) << c.name << " " << i;
    }
  }
}

TEST_F(SelectionScreen, AChosenLevelIsSavedAndPlaysInTheNextScene) {
  OpenScreen();
  levels->NextScene = Scene::GamePlay;
  levels->SelectLevel(2);
  // The file is read before any time has run, so the choice must be saved at the press itself and
  // not when the next scene loads.
  game::SaveLoadManager::LoadGame();
  EXPECT_EQ(Record().CurrentLevel, 2);
  te->RunSeconds(1.2);
  EXPECT_EQ(ActiveScene(), "GamePlay");

  OpenScreen();
  levels->PreScene = Scene::ModeSelection;
  levels->Back();
  te->RunSeconds(1.2);
  EXPECT_EQ(ActiveScene(), "ModeSelection");
}

// A choice whose scene cannot be loaded must not use up the screen's single press. pressed stays
// false, so Back still works afterwards.
TEST_F(SelectionScreen, AFieldNamingNoSceneLeavesTheScreenUpForAnotherChoice) {
  OpenScreen();
  modes->LevelSelectionScene = static_cast<Scene>(42);
  modes->ModeSelection("Courtesy");
  EXPECT_FALSE(modes->pressed);
  te->RunSeconds(1.2);
  EXPECT_EQ(ActiveScene(), "Selection");
  modes->Back();
  te->RunSeconds(1.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}
