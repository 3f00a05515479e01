// The main menu's level lists: what the record opens on each list (and what a hand-edited record
// cannot open), the locks of the school-bus and race modes, choosing a level or a mission, the
// mission opened by its advert, and the start of a race.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "game/ads/AdsTestRig.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/modes/MenuListsRig.h"
#include "support/TestEngine.h"

using modes_test::MenuListsRig;

namespace {

game::SaveData& Record() { return *game::SaveData::Instance; }

// The record as the save file holds it (the one in memory is put back).
game::SaveData Saved() {
  const game::SaveData inMemory = Record();
  game::SaveLoadManager::LoadGame();
  game::SaveData saved = Record();
  Record() = inMemory;
  return saved;
}

// A menu whose record the test writes to the file before the menu starts, as a returning player's.
class MenuLists : public ::testing::Test {
 protected:
  MenuLists() : rig(*te) {
    te->world().CreateObject("Ads").AddComponent<game::admanager>();
    rig.Build();
    Record().PrivacyPolicy = true;
  }
  void StartMenu() {
    game::SaveLoadManager::SaveGame();
    rig.Start();
    te.Frames(1);
  }
  const std::vector<std::string>& AdRequests() const { return game::admanager::Instance->requests; }
  bool Loading() const { return rig.loading->gameObject().activeSelf(); }

  testing_support::TestEngine te;
  MenuListsRig rig;
};

}  // namespace

TEST_F(MenuLists, TheRecordsCountersOpenTheirButtonsAndNeverOneTheListLacks) {
  struct Case {
    const char* name;
    int courtesyLevelUnlocked;
    int schoolBusModeLevels;
    int courtesyOpen;        // buttons with the open look
    int schoolBusOpen;       // school-bus buttons with the open look
    int schoolBusPressable;  // school-bus buttons that take a press
    bool otherModesLocked;   // school bus and race
  };
  const Case cases[] = {
      {"a fresh record", 1, 1, 1, 1, 1, true},
      {"the first courtesy level passed", 2, 1, 2, 1, 2, false},
      // A courtesy level opens the school-bus button of its number without its look.
      {"courtesy ahead of the school bus", 5, 2, 5, 2, 5, false},
      {"the school bus ahead of courtesy", 2, 6, 2, 6, 6, false},
      // Nine courtesy levels reach for a ninth school-bus button, which the list does not have.
      {"every level open", 9, 8, 9, 8, 8, false},
      {"counters beyond the lists", 40, 12, 9, 8, 8, false},
      {"negative counters", -3, -1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    testing_support::TestEngine engine;
    MenuListsRig menu(*engine);
    menu.Build();
    Record().PrivacyPolicy = true;
    Record().courtesyLevelUnlocked = c.courtesyLevelUnlocked;
    Record().schoolBusModeLevels = c.schoolBusModeLevels;
    game::SaveLoadManager::SaveGame();
    menu.Start();
    engine.Frames(1);
    const auto expectLook = [&](const std::vector<engine::Button*>& list, int open, const std::string& which) {
      for (int j = 0; j < static_cast<int>(list.size()); ++j) {
        const engine::Button& b = *list[static_cast<size_t>(j)];
        const bool isOpen = j < open;
        const std::string where = std::string(c.name) + ", " + which + " " + std::to_string(j + 1);
        EXPECT_EQ(MenuListsRig::DecorationShown(b), isOpen) << where;
        EXPECT_EQ(MenuListsRig::Status(b), isOpen ? "UNLOCKED" : "LOCKED") << where;
        EXPECT_EQ(MenuListsRig::Stars(b), isOpen ? menu.fillStars : menu.unfillStars) << where;
        EXPECT_EQ(MenuListsRig::Background(b).sprite, isOpen ? menu.unlockedImg : menu.lockedImg) << where;
        EXPECT_EQ(MenuListsRig::Background(b).raycastTarget, isOpen) << where;
      }
    };
    expectLook(menu.courtesy, c.courtesyOpen, "courtesy");
    expectLook(menu.schoolBus, c.schoolBusOpen, "school bus");
    for (int j = 0; j < MenuListsRig::kCourtesyLevels; ++j)
      EXPECT_EQ(menu.courtesy[static_cast<size_t>(j)]->interactable, j < c.courtesyOpen)
          << c.name << ", courtesy " << j;
    for (int j = 0; j < MenuListsRig::kSchoolBusLevels; ++j)
      EXPECT_EQ(menu.schoolBus[static_cast<size_t>(j)]->interactable, j < c.schoolBusPressable)
          << c.name << ", school bus " << j;
    EXPECT_EQ(menu.snowLock->activeSelf(), c.otherModesLocked) << c.name;
    EXPECT_EQ(menu.raceLock->activeSelf(), c.otherModesLocked) << c.name;
    EXPECT_EQ(menu.snowMode->interactable, !c.otherModesLocked) << c.name;
    EXPECT_EQ(menu.raceMode->interactable, !c.otherModesLocked) << c.name;
  }
}

TEST_F(MenuLists, EveryMissionLooksLockedWhetherOrNotItIsOpen) {
  Record().missionModeLevels = {true, true, false, false, true, false};
  StartMenu();
  for (int i = 0; i < MenuListsRig::kMissions; ++i) {
    const engine::Button& mission = *rig.missions[static_cast<size_t>(i)];
    EXPECT_EQ(MenuListsRig::MissionStatus(mission), "LOCKED") << i;
    EXPECT_TRUE(MenuListsRig::BadgeShown(mission, 4)) << i;
    EXPECT_TRUE(MenuListsRig::BadgeShown(mission, 5)) << i;
    EXPECT_TRUE(mission.interactable) << i;
  }
}

TEST_F(MenuLists, ChoosingALevelSavesItsModeAndLoadsTheGameplaySceneOverTheList) {
  struct Case {
    const char* name;
    bool schoolBus;
    int level;
    const char* mode;
    const char* lastMode;  // was "MissionMode" before the choice
  };
  const Case cases[] = {
      {"courtesy level 5", false, 4, "Jungle", ""},
      // Only a courtesy choice clears the mark of a mission played as a school-bus level.
      {"school-bus level 3", true, 2, "Snow", "MissionMode"},
  };
  for (const Case& c : cases) {
    testing_support::TestEngine engine;
    MenuListsRig menu(*engine);
    menu.Build();
    Record().PrivacyPolicy = true;
    Record().courtesyLevelUnlocked = 9;
    Record().schoolBusModeLevels = 8;
    Record().lastMode = "MissionMode";
    game::SaveLoadManager::SaveGame();
    menu.Start();
    engine.Frames(1);
    (c.schoolBus ? menu.schoolBusPanel : menu.courtesyPanel)->SetActive(true);
    if (c.schoolBus)
      menu.lists->SelectSchoolBusLevel(c.level);
    else
      menu.lists->SelectLevel(c.level);
    const game::SaveData saved = Saved();
    EXPECT_EQ(saved.currentLevel, c.level) << c.name;
    EXPECT_EQ(saved.currentMode, c.mode) << c.name;
    EXPECT_EQ(saved.lastMode, c.lastMode) << c.name;
    EXPECT_TRUE(menu.loading->gameObject().activeSelf()) << c.name;
    EXPECT_EQ(menu.loading->currentScene, "CarrerMode") << c.name;
    // The lists are drawn over the loading screen: the one chosen from has stepped aside.
    EXPECT_FALSE(menu.courtesyPanel->activeSelf()) << c.name;
    EXPECT_FALSE(menu.schoolBusPanel->activeSelf()) << c.name;
  }
}

TEST_F(MenuLists, ALockedMissionAsksForAnAdvertAndOpensNothingUntilUnlockLevel) {
  StartMenu();
  Record().currentMode = "MissionMode";
  rig.lists->SelectMission(3);
  EXPECT_EQ(AdRequests().back(), "ShowGenericVideoAd");
  EXPECT_EQ(rig.lists->missionWaitingForAdvert(), 3);
  EXPECT_FALSE(Saved().missionModeLevels[3]);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(Saved().currentMission, 0);

  rig.lists->UnlockLevel();
  EXPECT_EQ(Saved().missionModeLevels, (std::vector<bool>{true, false, false, true, false, false}));
  EXPECT_FALSE(Loading());  // opening it does not play it
  rig.lists->SelectMission(3);
  const game::SaveData saved = Saved();
  EXPECT_EQ(saved.currentMission, 3);
  EXPECT_EQ(saved.currentMode, "MissionMode");
  EXPECT_TRUE(Loading());
  EXPECT_EQ(rig.loading->currentScene, "CarrerMode");
}

TEST_F(MenuLists, TheSchoolRunMissionIsPlayedAsTheFirstSchoolBusLevel) {
  Record().missionModeLevels = {true, false, true, false, false, false};
  Record().currentLevel = 5;
  StartMenu();
  rig.lists->SelectMission(2);
  const game::SaveData saved = Saved();
  EXPECT_EQ(saved.currentMission, 2);
  EXPECT_EQ(saved.currentLevel, 0);
  EXPECT_EQ(saved.currentMode, "Snow");
  EXPECT_EQ(saved.lastMode, "MissionMode");
  EXPECT_TRUE(Loading());
  EXPECT_EQ(rig.loading->currentScene, "CarrerMode");
}

// The save file keeps a fixed number of missions (a file with another number is refused whole), so
// a button the record has no entry for stays locked and nothing ever changes the list's length.
TEST_F(MenuLists, AMissionButtonBeyondTheRecordsListStaysLockedAndTheListKeepsItsLength) {
  Record().UserCoins = 4321;
  StartMenu();
  rig.lists->SelectMission(3);
  ASSERT_EQ(rig.lists->missionWaitingForAdvert(), 3);
  Record().missionModeLevels = {true, false};  // a record with fewer missions than buttons
  const size_t adverts = AdRequests().size();
  rig.lists->SelectMission(4);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(AdRequests().size(), adverts) << "an advert that could not open anything";
  rig.lists->UnlockLevel();  // the mission waiting is beyond the list now
  EXPECT_EQ(Record().missionModeLevels, (std::vector<bool>{true, false}));
  rig.lists->SelectMission(-1);
  EXPECT_FALSE(Loading());
  // The save file still holds the player's progress.
  Record().missionModeLevels = {true, false, false, false, false, false};
  game::SaveLoadManager::SaveGame();
  rig.lists->SelectMission(5);
  rig.lists->UnlockLevel();
  const game::SaveData saved = Saved();
  EXPECT_EQ(saved.UserCoins, 4321);
  EXPECT_EQ(saved.missionModeLevels, (std::vector<bool>{true, false, false, false, false, true}));
}

TEST_F(MenuLists, StartingARaceSavesTheModeAndPicksTheFirstRaceEnvironment) {
  te->prefs().SetInt(game::CourtesyModeManager::kRaceEnvironmentKey, 3);
  Record().courtesyLevelUnlocked = 2;
  StartMenu();
  rig.lists->StartRaceMode();
  EXPECT_EQ(Saved().currentMode, "RaceMode");
  EXPECT_EQ(te->prefs().GetInt(game::CourtesyModeManager::kRaceEnvironmentKey, -1), 0);
  EXPECT_FALSE(Loading());  // the matchmaking panel opens the loading screen
}

// The advert's closing is what opens the mission: on the ad network, with the adverts switched
// off, and when no advert could be shown.
TEST(MissionAdvert, ClosingTheAdvertOpensTheMissionItWasAskedFor) {
  struct Case {
    const char* name;
    float fillRate;
    bool adverts;
    bool shown;   // an advert comes on screen
    bool opened;  // the mission is open in the end
  };
  const Case cases[] = {
      {"an advert watched and closed", 1.0f, true, true, true},
      {"adverts switched off", 1.0f, false, false, true},
      {"no advert to show", 0.0f, true, false, false},
  };
  for (const Case& c : cases) {
    ads_test::AdsRig ads({c.fillRate, 0.5f, false, 2.0f, c.adverts});
    ads.wrapper->appOpen = false;
    MenuListsRig menu(*ads.te);
    menu.Build();
    Record().PrivacyPolicy = true;
    game::SaveLoadManager::SaveGame();
    menu.Start();
    ads.Seconds(6.0);  // the interstitial has loaded
    menu.lists->SelectMission(1);
    ads.Seconds(1.5);
    EXPECT_EQ(ads.sdk->adOnScreen, c.shown) << c.name;
    if (c.shown) {
      EXPECT_FALSE(Saved().missionModeLevels[1]) << c.name << ": open while the advert is up";
      ads.Seconds(2.5);
      ads.sdk->CloseAd();
      ads.Seconds(0.1);
    }
    EXPECT_EQ(Saved().missionModeLevels[1], c.opened) << c.name;
    EXPECT_FALSE(menu.loading->gameObject().activeSelf()) << c.name;
    // An advert that could not go up leaves nothing behind for the next one to open.
    if (!c.opened) {
      ads.sdk->fillRate = 1.0f;
      ads.wrapper->LoadInterstitialAd();
      ads.Seconds(1.0);
      ads.facade->ShowGenericVideoAd();
      ads.Seconds(4.0);
      ads.sdk->CloseAd();
      ads.Seconds(0.1);
      EXPECT_FALSE(Saved().missionModeLevels[1]) << c.name << ": opened by a later advert";
    }
  }
}
