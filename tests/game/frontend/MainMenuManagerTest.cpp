// The main menu's start, its panel flow, the career entry and the coin balance.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/SoundManager.h"

#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MenuTestScene.h"
#include "packages/vehicle/VehicleSettings.h"

using frontend_test::MenuScene;
using game::MainMenuManager;

// Each start without acceptance adds 30000: 1500 becomes 31500, then 61500. The third start, after
// AcceptPrivacy, leaves the balance alone and shows the main panel in place of the notice.
TEST_F(MenuScene, EveryStartBeforeThePrivacyNoticeIsAcceptedGrantsTheBonusAndAfterwardsNone) {
  Record().UserCoins = 1500;
  StartMenu();
  EXPECT_EQ(Record().UserCoins, 31500);
  EXPECT_EQ(TextAt("Canvas/CoinLabel"), "31500");
  EXPECT_TRUE(Shown("Canvas/GDPRPanel"));
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel"));
  EXPECT_EQ(Record().CurrentControlType, "SteeringControl");

  StartMenu();
  // Reading the record back shows that the bonus was saved and not only added to the label.
  EXPECT_EQ(Reloaded().UserCoins, 61500);
  EXPECT_EQ(TextAt("Canvas/CoinLabel"), "61500");

  Menu().AcceptPrivacy();
  EXPECT_FALSE(Shown("Canvas/GDPRPanel"));
  EXPECT_TRUE(Reloaded().PrivacyPolicy);

  StartMenu();
  EXPECT_EQ(Record().UserCoins, 61500);
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_FALSE(Shown("Canvas/GDPRPanel"));
}

// The labels show the stored level number out of 9, and the garage button depends on the courtesy
// level alone: 1 keeps it locked, 2 opens it. The menu is started again for each case because the
// record is changed directly, and the start is what brings the button and labels up to date.
TEST_F(MenuScene, TheGarageOpensFromTheSecondCourtesyLevelAndTheListsShowTheirProgress) {
  struct Case {
    int courtesyLevelUnlocked;
    int schoolBusModeLevels;
    bool garagePressable;
    const char* courtesyLabel;
    const char* schoolBusLabel;
  };
  const Case cases[] = {{1, 1, false, "1/9", "1/9"}, {2, 5, true, "2/9", "5/9"}, {9, 8, true, "9/9", "8/9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.courtesyLevelUnlocked);
    Record().PrivacyPolicy = true;
    Record().courtesyLevelUnlocked = c.courtesyLevelUnlocked;
    Record().schoolBusModeLevels = c.schoolBusModeLevels;
    StartMenu();
    EXPECT_EQ(At("Canvas/MainMenuPanel/GarageBtn").GetComponent<engine::Button>()->interactable, c.garagePressable);
    EXPECT_EQ(TextAt("Canvas/ModeSelectionPanel/CourtesyProgress"), c.courtesyLabel);
    EXPECT_EQ(TextAt("Canvas/ModeSelectionPanel/SchoolBusProgress"), c.schoolBusLabel);
  }
}

// Each request for the top banner is followed by one that hides the box banner, so the list grows
// by two at a time. The checks at 2.8 s and 3.2 s bracket the repeat at 3 s.
TEST_F(MenuScene, TheMenuAsksForTheTopBannerAtStartAndAgainThreeSecondsLater) {
  Record().PrivacyPolicy = true;
  StartMenu();
  const std::vector<std::string> once = {"showBannerTop", "hideBoxBanner"};
  EXPECT_EQ(game::admanager::Instance->requests, once);
  te->RunSeconds(2.8);
  EXPECT_EQ(game::admanager::Instance->requests, once);
  te->RunSeconds(0.4);
  EXPECT_EQ(game::admanager::Instance->requests,
            (std::vector<std::string>{"showBannerTop", "hideBoxBanner", "showBannerTop", "hideBoxBanner"}));
}

// The first play overrides even a stored "ButtonControl" with the steering wheel, in both the
// record and the vehicle input. It is told apart by the saved playedCount, which goes from 0 to 1
// and then stays there.
TEST_F(MenuScene, OnlyTheFirstPlayEverCountsAndSelectsTheSteeringWheel) {
  Record().PrivacyPolicy = true;
  Record().CurrentControlType = "ButtonControl";
  StartMenu();
  Menu().PlayGame();
  EXPECT_TRUE(Menu().pressed);
  EXPECT_EQ(Reloaded().playedCount, 1);
  EXPECT_EQ(Record().CurrentControlType, "SteeringControl");
  EXPECT_EQ(vehicle::VehicleSettings::GetInputMode(te->world()), vehicle::InputMode::SteeringWheel);

  // A control chosen after the first play must survive the next one, otherwise the player's choice
  // would be lost on every press.
  Menu().ChangeControl("ButtonControl");
  Menu().PlayGame();
  EXPECT_EQ(Reloaded().playedCount, 1);
  EXPECT_EQ(Record().CurrentControlType, "ButtonControl");
}

// Opening a panel hides the one before it and remembers the pair, and Back undoes the latest step
// first: list to mode selection, then mode selection to main panel.
TEST_F(MenuScene, BackFromACourtesyListReturnsToTheModeSelectionAndThenToTheMainPanel) {
  Record().PrivacyPolicy = true;
  StartMenu();
  Menu().PlayGame();
  EXPECT_TRUE(Shown("Canvas/ModeSelectionPanel"));
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel"));
  Menu().OpenCourtesyMode();
  EXPECT_TRUE(Shown("Canvas/CourtesyList"));
  EXPECT_FALSE(Shown("Canvas/ModeSelectionPanel"));
  EXPECT_EQ(Reloaded().currentMode, "Courtesy");

  game::BackSystem& back = *game::BackSystem::Instance;
  back.Back();
  EXPECT_TRUE(Shown("Canvas/ModeSelectionPanel"));
  EXPECT_FALSE(Shown("Canvas/CourtesyList"));
  back.Back();
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_FALSE(Shown("Canvas/ModeSelectionPanel"));
  // Nothing left to go back to: the main panel stays.
  back.Back();
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
}

TEST_F(MenuScene, EachLevelListEntryStoresItsModeAndIsUndoneByBack) {
  // The entries differ only in the operation, the panel and the stored mode name, so the operation
  // is held as a member pointer and called on the current menu.
  struct Case {
    void (MainMenuManager::*open)();
    const char* list;
    const char* mode;
  };
  const Case cases[] = {{&MainMenuManager::OpenCourtesyMode, "Canvas/CourtesyList", "Courtesy"},
                        {&MainMenuManager::OpenMissionMode, "Canvas/MissionList", "MissionMode"},
                        {&MainMenuManager::OpenSchoolBusMode, "Canvas/SchoolBusList", "SchoolBusMode"}};
  Record().PrivacyPolicy = true;
  StartMenu();
  Menu().PlayGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    (Menu().*c.open)();
    EXPECT_TRUE(Shown(c.list));
    EXPECT_EQ(Reloaded().currentMode, c.mode);
    // Going back puts the mode selection on screen again, which is the state the next case starts
    // from.
    game::BackSystem::Instance->Back();
    EXPECT_FALSE(Shown(c.list));
    EXPECT_TRUE(Shown("Canvas/ModeSelectionPanel"));
  }
}

// The station starts at 2 to show that the entry resets it to 0 and saves that along with the
// mode. The scene is not loaded by the menu itself: it fills in the loading screen's scene name
// and activates it, and sceneBeingLoaded shows that the screen took the name.
TEST_F(MenuScene, TheCareerButtonStartsTheCareerAtTheFirstStationThroughTheLoadingScreen) {
  Record().PrivacyPolicy = true;
  Record().sat1 = 2;
  StartMenu();
  Menu().PlayGame();
  Menu().OpenCarrerMode();

  EXPECT_FALSE(Shown("Canvas/ModeSelectionPanel"));
  EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
  auto* loading = At("Canvas/LoadingScreen").GetComponent<game::LoadingScreenManager>();
  EXPECT_EQ(loading->currentScene, "CarrerMode");
  EXPECT_EQ(loading->sceneBeingLoaded(), "CarrerMode");
  game::SaveData& saved = Reloaded();
  EXPECT_EQ(saved.sat1, 0);
  EXPECT_EQ(saved.currentMode, "Carrer");
  game::BackSystem& back = *game::BackSystem::Instance;
  // The step is still recorded for Back as a pair at the same end of both lists: the panel that
  // was left and the panel that was opened.
  EXPECT_EQ(back.LastPanels.back().Get(), &At("Canvas/ModeSelectionPanel"));
  EXPECT_EQ(back.ActivePanel.back().Get(), &At("Canvas/CareerMap"));
}

// Opening pushes an entry for Back, but the closers only change what is shown. The entries
// therefore pile up, one after settings and two after the store, and code that relies on the stack
// must not expect a closed panel to be gone from it.
TEST_F(MenuScene, SettingsGarageAndStoreOpenOverTheMainPanelAndTheirClosersDoNotPop) {
  Record().PrivacyPolicy = true;
  StartMenu();
  game::BackSystem& back = *game::BackSystem::Instance;

  Menu().OpenSettings();
  EXPECT_TRUE(Shown("Canvas/SettingsPanel"));
  Menu().CloseSettings();
  EXPECT_FALSE(Shown("Canvas/SettingsPanel"));
  EXPECT_FALSE(Shown("Canvas/MainMenuPanel"));  // the close button's wiring brings it back
  EXPECT_EQ(back.LastPanels.size(), 1u);

  Menu().OpenStore();
  Menu().CloseStore();
  EXPECT_FALSE(Shown("Canvas/StorePanel"));
  // Unlike CloseSettings, CloseStore shows the main panel again itself.
  EXPECT_TRUE(Shown("Canvas/MainMenuPanel"));
  EXPECT_EQ(back.LastPanels.size(), 2u);

  // PlayGameGarage is a step forward, not a closer: it records the garage as the panel to return
  // to, so Back leads there and not to the main panel.
  Menu().OpenGarage();
  Menu().PlayGameGarage();
  EXPECT_FALSE(Shown("Canvas/GaragePanel"));
  EXPECT_TRUE(Shown("Canvas/ModeSelectionPanel"));
  back.Back();
  EXPECT_TRUE(Shown("Canvas/GaragePanel"));
  EXPECT_FALSE(Shown("Canvas/ModeSelectionPanel"));
}

// A deduction larger than the balance is carried out all the same: 100 + 250 = 350, and 350 - 500
// = -150 is shown and saved. Whoever calls it has to check first that the player can pay.
TEST_F(MenuScene, CoinOperationsSaveTheBalanceAndShowItWithoutCheckingIt) {
  Record().PrivacyPolicy = true;
  Record().UserCoins = 100;
  StartMenu();
  MainMenuManager::AddCurrency(250);
  EXPECT_EQ(TextAt("Canvas/CoinLabel"), "350");
  MainMenuManager::DetuctCurrencey(500);
  EXPECT_EQ(TextAt("Canvas/CoinLabel"), "-150");
  EXPECT_EQ(Reloaded().UserCoins, -150);
}

// Results outside the range of int stop at its ends instead of wrapping. In the last case, 0 minus
// INT_MIN would be one more than INT_MAX, so the amount cannot simply be negated and added as an
// int.
TEST_F(MenuScene, CoinOperationsStopAtTheLimitsOfTheBalance) {
  struct Case {
    const char* name;
    int before;
    void (*change)(int);
    int amount;
    int after;
  };
  const Case cases[] = {
      {"coins onto a balance near the top", INT_MAX - 100, &MainMenuManager::AddCurrency, 30000, INT_MAX},
      {"a deduction from a balance near the bottom", INT_MIN + 100, &MainMenuManager::DetuctCurrencey, 500, INT_MIN},
      {"a deduction of the smallest amount", 0, &MainMenuManager::DetuctCurrencey, INT_MIN, INT_MAX},
  };
  Record().PrivacyPolicy = true;
  StartMenu();
  for (const Case& c : cases) {
    // The balance is set in the live record, which the coin operations work on, so no new start of
    // the menu is needed between cases.
    Record().UserCoins = c.before;
    c.change(c.amount);
    EXPECT_EQ(TextAt("Canvas/CoinLabel"), std::to_string(c.after)) << c.name;
    EXPECT_EQ(Reloaded().UserCoins, c.after) << c.name;
  }
}

// ExitGame only opens the confirmation; the quit request is made by Exit, the button inside it.
TEST_F(MenuScene, TheExitConfirmationComesFirstAndExitQuits) {
  Record().PrivacyPolicy = true;
  StartMenu();
  Menu().ExitGame();
  EXPECT_TRUE(Shown("Canvas/ExitPanel"));
  EXPECT_FALSE(te->device().quitRequested);
  Menu().Exit();
  EXPECT_TRUE(te->device().quitRequested);
}

// The presses follow one another on the same menu without a restart, so panels and settings carry
// over from case to case. Only the sound is judged, which is why that does no harm.
TEST_F(MenuScene, ButtonOperationsEndWithTheButtonSoundAndTheSilentOnesPlayNone) {
  struct Case {
    const char* name;
    std::function<void(MainMenuManager&)> press;
    bool clicks;
  };
  const Case cases[] = {
      {"PlayGame", [](MainMenuManager& m) { m.PlayGame(); }, true},
      {"OpenSettings", [](MainMenuManager& m) { m.OpenSettings(); }, true},
      {"CloseSettings", [](MainMenuManager& m) { m.CloseSettings(); }, true},
      {"Music", [](MainMenuManager& m) { m.Music(); }, true},
      {"SoundON", [](MainMenuManager& m) { m.SoundON(); }, true},
      {"Next", [](MainMenuManager& m) { m.Next("Quality"); }, true},
      {"MoreGames", [](MainMenuManager& m) { m.MoreGames(); }, true},
      {"Back", [](MainMenuManager&) { game::BackSystem::Instance->Back(); }, true},
      {"SoundOff", [](MainMenuManager& m) { m.SoundOff(); }, false},
      {"ChangeQuality", [](MainMenuManager& m) { m.ChangeQuality(1); }, false},
      {"ChangeControl", [](MainMenuManager& m) { m.ChangeControl("Gyro"); }, false},
      {"Exit", [](MainMenuManager& m) { m.Exit(); }, false},
  };
  Record().PrivacyPolicy = true;
  StartMenu();
  ASSERT_TRUE(game::SoundManager::Instance);
  engine::AudioSource& effects = *game::SoundManager::Instance->SfxAudioSource;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stopping the source and clearing its clip removes the last case's sound; otherwise a silent
    // operation after a clicking one could seem to click.
    effects.Stop();
    effects.clip = nullptr;
    c.press(Menu());
    // The clip's name is compared as well as the playing state, so another effect on the same
    // source does not pass for the button sound.
    const bool clicked = effects.isPlaying() && effects.clip && effects.clip->name == "ButtonPress";
    EXPECT_EQ(clicked, c.clicks);
  }
}
