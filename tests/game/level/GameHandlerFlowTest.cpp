// The end of a level: pass and fail, the bonus and the unlocks, the double reward, the toll, the
// activity and congratulation panels, and the instruction panel.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/ads/admanager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelTestScene.h"
#include "game/world/roadrules/ToolPlaza.h"

using game::GameHandler;
using game::SaveLoadManager;

namespace {

// Drives the end-of-level calls of the level's controller directly and checks the outcome in its
// fields, in panels and texts found by path, and in the save record. SetUp starts a level for each
// test, so start-up requests and values are already in place when a test begins. Saved() reloads
// the file into the same record that Record() returns, so a value read through it must have been
// written, and changes held only in memory are lost. Adverts() is the advert manager's own request
// list, which tests empty first when they compare all of it.
class LevelFlowEnd : public level_test::LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    StartLevel();
  }
  std::string TextOf(const std::string& path) { return At(path)->GetComponent<engine::Text>()->text; }
  // What the save file holds, read back into the record.
  game::SaveData& Saved() {
    SaveLoadManager::LoadGame();
    return Record();
  }
  std::vector<std::string>& Adverts() { return game::admanager::Instance->requests; }
};

}  // namespace

TEST_F(LevelFlowEnd, TheBonusIsAWholeNumberFrom2000To4999AndThePassPaysItPlus150) {
  // Draws enough bonuses to meet both ends of the range. Meanwhile the save file is left alone and
  // there is no sound manager (each pass would make a coin-sound emitter).
  SaveLoadManager::Release(te->data());
  te->world().Destroy(game::SoundManager::Instance->gameObject());
  // The destroyed manager must be gone before the reference is tested below.
  te.Frames(1);
  ASSERT_FALSE(game::SoundManager::Instance);
  GameHandler& handler = Handler();
  // Every pass rewrites these same two texts, so the components are looked up only once.
  const engine::Text& bonusText = *handler.TotalLevelBonusTxt;
  const engine::Text& paidText = *handler.totalLevelComplete;
  // Both start outside the range, so the first draw replaces them.
  int lowest = 1 << 30;
  int highest = 0;
  // There are 3000 possible bonuses, so 20000 draws give each about six or seven chances. The
  // seeds are fixed, so a run that meets both ends meets them every time. The payments add at most
  // 20000 times 5149, about 103 million coins, which leaves the balance far from INT_MAX.
  for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
    te->random().Seed(seed);
    const int before = Record().UserCoins;
    handler.LevelPassed();  // no guard: every call pays again
    const int bonus = std::stoi(bonusText.text);
    ASSERT_GE(bonus, 2000) << "seed " << seed;
    ASSERT_LE(bonus, 4999) << "seed " << seed;
    // A bonus of 2000 must show as 2150 here and raise the balance by the same 2150.
    ASSERT_EQ(paidText.text, std::to_string(bonus + 150)) << "seed " << seed;
    ASSERT_EQ(Record().UserCoins - before, bonus + 150) << "seed " << seed;
    lowest = std::min(lowest, bonus);
    highest = std::max(highest, bonus);
  }
  EXPECT_EQ(lowest, 2000);
  EXPECT_EQ(highest, 4999);

  // Saving works again from here, so one last pass can be checked through the file, starting from
  // a known balance of 100.
  SaveLoadManager::Use(te->data(), te->log());
  Record().UserCoins = 100;
  Handler().LevelPassed();
  // The total already includes the 150, so nothing is added to it in the check below.
  const int paid = std::stoi(TextOf("Canvas/LevelPassPanel/totalLevelComplete"));
  EXPECT_EQ(Saved().UserCoins, 100 + paid);
}

TEST_F(LevelFlowEnd, APassShowsThePanelStopsTheClockAndAsksForTheBoxBannerAndAnInterstitial) {
  // The start-up has already asked for banners; emptying the list leaves only the requests of the
  // pass.
  Adverts().clear();
  Handler().LevelPassed();
  EXPECT_TRUE(Handler().passed);
  EXPECT_FALSE(Handler().countTime);
  EXPECT_TRUE(Shown("Canvas/LevelPassPanel"));
  // The comparison covers the order too: the banner is asked for before the video.
  EXPECT_EQ(Adverts(), (std::vector<std::string>{"showBoxBanner", "ShowGenericVideoAd"}));
}

TEST_F(LevelFlowEnd, LevelTimeShowsWholeSecondsAndOnlyTheHoursOfTheDay) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Fractions are cut off, not rounded: 187.9 s is 3 minutes and 7.9 s and shows 00:03:07. Whole
  // days drop out: 90000 s is 25 hours and shows 01:00:00.
  const Case cases[] = {
      {0.0f, "00:00:00"},     {187.9f, "00:03:07"},   {59.99f, "00:00:59"},
      {3599.5f, "00:59:59"},  {3600.0f, "01:00:00"},  {86399.0f, "23:59:59"},
      {86400.0f, "00:00:00"}, {90000.0f, "01:00:00"}, {36000.0f + 61.0f, "10:01:01"},
  };
  for (const Case& c : cases) {
    // No frame runs between setting the time and the pass, so the clock cannot add to it.
    Handler().GameTime = c.seconds;
    Handler().LevelPassed();
    EXPECT_EQ(TextOf("Canvas/LevelPassPanel/LevelTimeTxt"), c.shown) << c.seconds << " s";
  }
}

TEST_F(LevelFlowEnd, UnlocksRiseByOneUpToTheLastLevelAndNeverOnAReplay) {
  struct Case {
    const char* name;
    const char* mode;
    int currentLevel;
    int courtesyBefore, schoolBefore;
    int courtesyAfter, schoolAfter;
  };
  // Levels count from 0 while the record holds how many are open, so level 3 is the newest when 4
  // are open, and passing it gives 5. The counts stop at 9 for Jungle and 8 for Snow. Passing
  // level 2 with 6 open is a replay and leaves the 6 alone.
  const Case cases[] = {
      {"courtesy newest level", "Jungle", 3, 4, 1, 5, 1},
      {"courtesy last level", "Jungle", 8, 9, 1, 9, 1},
      {"courtesy last level, one short", "Jungle", 8, 8, 1, 9, 1},
      {"courtesy replay", "Jungle", 2, 6, 1, 6, 1},
      {"courtesy just below", "Jungle", 4, 5, 3, 6, 3},
      {"school bus newest level", "Snow", 2, 1, 3, 1, 4},
      {"school bus last level", "Snow", 7, 1, 8, 1, 8},
      {"school bus last level, one short", "Snow", 7, 1, 7, 1, 8},
      {"school bus replay", "Snow", 0, 1, 5, 1, 5},
      {"career unlocks nothing", "Carrer", 3, 4, 4, 4, 4},
      {"race unlocks nothing", "RaceMode", 0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Record().currentMode = c.mode;
    Record().currentLevel = c.currentLevel;
    Record().courtesyLevelUnlocked = c.courtesyBefore;
    Record().schoolBusModeLevels = c.schoolBefore;
    Handler().LevelPassed();
    // This reloads the record from the file, so the plain Record() in the next check also reads a
    // saved value.
    EXPECT_EQ(Saved().courtesyLevelUnlocked, c.courtesyAfter) << c.name;
    EXPECT_EQ(Record().schoolBusModeLevels, c.schoolAfter) << c.name;
  }
}

TEST_F(LevelFlowEnd, MissionUnlockCountsTheUnlockedMissionsInsteadOfLookingAtTheNextOne) {
  using Missions = std::vector<bool>;
  struct Case {
    const char* name;
    Missions before;
    int mission;
    Missions after;
  };
  // The next mission opens when the number of open missions is below the passed mission's number
  // plus two. Passing mission 2 with three open counts 3, below 4, and opens mission 3. Passing
  // mission 0 with missions 0 and 2 open counts 2, not below 2, so mission 1 stays shut. Mission 5
  // is the last, so whatever the count there is nothing to open.
  const Case cases[] = {
      {"first pass opens the next", {1, 0, 0, 0, 0, 0}, 0, {1, 1, 0, 0, 0, 0}},
      {"a gap counts as progress", {1, 0, 1, 0, 0, 0}, 0, {1, 0, 1, 0, 0, 0}},
      {"next already open", {1, 1, 0, 0, 0, 0}, 0, {1, 1, 0, 0, 0, 0}},
      {"middle mission", {1, 1, 1, 0, 0, 0}, 2, {1, 1, 1, 1, 0, 0}},
      {"last mission has no next", {1, 1, 1, 1, 1, 1}, 5, {1, 1, 1, 1, 1, 1}},
      {"last mission, a gap before", {1, 1, 1, 1, 0, 1}, 5, {1, 1, 1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    Handler().c = 0;  // a fresh level
    Record().currentMode = "MissionMode";
    Record().missionModeLevels = c.before;
    Record().currentMission = c.mission;
    Handler().LevelPassed();
    EXPECT_EQ(Saved().missionModeLevels, c.after) << c.name;
  }
}

TEST_F(LevelFlowEnd, MissionCountKeepsGrowingOverPassesOfOneLevel) {
  // Nothing is reset between the two passes. On a fresh level the second pass would count only its
  // 2 open missions, which is below 3, and mission 2 would open.
  Record().currentMode = "MissionMode";
  Record().missionModeLevels = {true, false, false, false, false, false};
  Record().currentMission = 0;
  Handler().LevelPassed();  // counts 1: mission 1 opens
  Record().currentMission = 1;
  Handler().LevelPassed();  // counts 2 more: 3 is not below 3, mission 2 stays shut
  EXPECT_EQ(Handler().c, 3);
  EXPECT_EQ(Saved().missionModeLevels, (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(LevelFlowEnd, FailingIsIgnoredOnceTheLevelEndedButPassingAfterAFailStillPays) {
  Handler().LevelPassed();
  Handler().LevelFailed();
  EXPECT_FALSE(Handler().failed);
  EXPECT_FALSE(Shown("Canvas/LevelFailedPanel"));

  // The first half left a level that had already ended, and there a fail is ignored. A new load
  // brings a controller on which failing works.
  LoadLevel();
  te.Frames(1);
  Handler().LevelFailed();
  EXPECT_TRUE(Handler().failed);
  EXPECT_FALSE(Handler().countTime);
  EXPECT_TRUE(Shown("Canvas/LevelFailedPanel"));
  Handler().LevelFailed();  // a second fail changes nothing
  EXPECT_TRUE(Shown("Canvas/LevelFailedPanel"));
  const int before = Record().UserCoins;
  Handler().LevelPassed();
  EXPECT_TRUE(Handler().passed);
  EXPECT_TRUE(Shown("Canvas/LevelPassPanel"));
  // The bonus is random here, so the check uses the least a pass can pay: 2000 plus 150.
  EXPECT_GE(Saved().UserCoins - before, 2150);
}

TEST_F(LevelFlowEnd, DoubleRewardShowsTwiceTheRouteRewardAndPaysItOnce) {
  Record().routeReward = 700;
  const int before = Record().UserCoins;
  Handler().DoubleReward();
  EXPECT_EQ(TextOf("Canvas/LevelPassPanel/TotalLevelBonusTxt"), "1400");
  EXPECT_EQ(TextOf("Canvas/LevelPassPanel/LevelRewardTxt"), "1400");
  // Both texts say 1400, yet the balance rises by a single route reward of 700.
  EXPECT_EQ(Saved().UserCoins, before + 700);
}

TEST_F(LevelFlowEnd, PaymentsStopAtTheLimitsOfTheBalance) {
  // Only 100 coins of room are left while a pass pays at least 2150, so a plain int sum would
  // overflow. The payment has to stop at INT_MAX instead.
  Record().UserCoins = INT_MAX - 100;
  Handler().LevelPassed();
  EXPECT_EQ(Saved().UserCoins, INT_MAX) << "the pass";

  Record().UserCoins = INT_MAX - 100;
  // Twice this reward does not fit an int either, so the doubled amount needs its own limit before
  // it is shown, apart from the limit on the balance.
  Record().routeReward = INT_MAX;
  Handler().DoubleReward();
  EXPECT_EQ(TextOf("Canvas/LevelPassPanel/TotalLevelBonusTxt"), std::to_string(INT_MAX)) << "the double reward";
  EXPECT_EQ(Saved().UserCoins, INT_MAX) << "the double reward";
}

TEST_F(LevelFlowEnd, RewardedAdvertsAskForTheirRewardNumbers) {
  Adverts().clear();
  Handler().WatchVideoForDoubleReward();
  Handler().WatchVideoForToolPlaza();
  // The requests stand in the order of the calls: 3 goes with the double reward and 7 with the
  // toll.
  EXPECT_EQ(Adverts(), (std::vector<std::string>{"ShowRewardedVideAdGeneric(3)", "ShowRewardedVideAdGeneric(7)"}));
}

TEST_F(LevelFlowEnd, TollIsPaidWithAThousandCoinsAndNotWithFewer) {
  struct Case {
    int coins;
    int coinsAfter;
    bool through;
  };
  // One coin short, exactly enough, and more than enough: 1000 leaves 0 and 2500 leaves 1500.
  for (const Case c : {Case{999, 999, false}, Case{1000, 0, true}, Case{2500, 1500, true}}) {
    // Each row gets its own plaza, so the flag set by a paid toll cannot carry over into the next
    // row.
    auto& plaza = te->world().CreateObject("Plaza").AddComponent<game::ToolPlaza>();
    Handler().currentPayablePlaza = &plaza;
    Record().UserCoins = c.coins;
    // The check reloads the file, so the balance has to be in it beforehand; a refused toll may
    // leave nothing newly written to read back.
    SaveLoadManager::SaveGame();
    Handler().ToolPlazaPaid();
    EXPECT_EQ(Saved().UserCoins, c.coinsAfter) << c.coins;
    EXPECT_EQ(plaza.oneTime, c.through) << c.coins;
  }
}

TEST_F(LevelFlowEnd, TollRewardLetsTheBusThroughWithoutCoins) {
  auto& plaza = te->world().CreateObject("Plaza").AddComponent<game::ToolPlaza>();
  // The reward acts on the plaza held here, the same field the paid toll uses.
  Handler().currentPayablePlaza = &plaza;
  const int before = Record().UserCoins;
  Handler().ToolplazaReward();
  EXPECT_TRUE(plaza.oneTime);
  EXPECT_EQ(Record().UserCoins, before);
}

TEST_F(LevelFlowEnd, ActivityCompletedLeavesTheActivityAndShowsItsPanelWithTheDrivingScreen) {
  Handler().activityArea = true;
  // Hidden first, so that finding it shown afterwards is the work of the call.
  At("Canvas/GameplayPanel")->SetActive(false);
  Adverts().clear();
  Handler().ActivityCompleted();
  EXPECT_FALSE(Handler().activityArea);
  EXPECT_FALSE(Handler().countTime);
  EXPECT_TRUE(Shown("Canvas/ActivityPanel"));
  EXPECT_TRUE(Shown("Canvas/GameplayPanel"));
  // Unlike a pass, this asks for the video alone, without the box banner.
  EXPECT_EQ(Adverts(), (std::vector<std::string>{"ShowGenericVideoAd"}));
}

TEST_F(LevelFlowEnd, MissionCompleteShowsTheCongratulationsTenSecondsLaterInPlaceOfTheSteering) {
  Handler().MissionComplete();
  // The checks at 9.9 s and 10.1 s close in on the ten seconds from both sides, leaving room for
  // the length of a frame.
  RunFor(9.9);
  EXPECT_FALSE(Shown("Canvas/CongratsPanel"));
  EXPECT_TRUE(Shown("Canvas/GameplayPanel/WheelInput"));
  RunFor(0.2);
  EXPECT_TRUE(Shown("Canvas/CongratsPanel"));
  EXPECT_FALSE(Shown("Canvas/GameplayPanel/WheelInput"));
  Handler().RaceCompleted();
  EXPECT_FALSE(Shown("Canvas/CongratsPanel"));
  EXPECT_TRUE(Shown("Canvas/RaceCompletePanel"));
}

TEST_F(LevelFlowEnd, EnableAllOffBtnsShowsEveryExtraButton) {
  Handler().EnableAllOffBtns();
  for (const auto& button : Handler().OffBtns) EXPECT_TRUE(button->activeInHierarchy()) << button->name();
  // The loop above would also succeed on an empty list, so the number of buttons is checked as
  // well.
  EXPECT_EQ(Handler().OffBtns.size(), 2u);
}

TEST_F(LevelFlowEnd, AnInstructionClosesThreeSecondsLaterEvenWhenANewerOneIsShowing) {
  Handler().GiveInstruction("PLEASE SLOW DOWN ON TOOL PLAZA", true);
  EXPECT_TRUE(Shown("Canvas/InstructionPanel"));
  EXPECT_EQ(TextOf("Canvas/InstructionPanel/InstructionText"), "PLEASE SLOW DOWN ON TOOL PLAZA");
  // The first instruction's close is due at 3 s. The second arrives at 2 s and asks for none, so
  // the panel is still there at 2.9 s and gone at 3.1 s.
  RunFor(2.0);
  Handler().GiveInstruction("PLEASE OPEN THE DOOR FOR PASSENGERS", false);
  RunFor(0.9);
  EXPECT_TRUE(Shown("Canvas/InstructionPanel"));
  RunFor(0.2);
  EXPECT_FALSE(Shown("Canvas/InstructionPanel"));
  // Closing hides the panel but leaves the newer text in it.
  EXPECT_EQ(TextOf("Canvas/InstructionPanel/InstructionText"), "PLEASE OPEN THE DOOR FOR PASSENGERS");
}

TEST_F(LevelFlowEnd, AnInstructionWithoutAutomaticCloseStaysAndALaterOneDoesNotCancelTheFirstClose) {
  Handler().GiveInstruction("FIRST", false);
  // Well past the three seconds after which an automatic close would have hidden it.
  RunFor(5.0);
  EXPECT_TRUE(Shown("Canvas/InstructionPanel"));
  // Two closing instructions 1 s apart: the panel goes at the first one's 3 s, not the second's.
  Handler().GiveInstruction("SECOND", true);
  RunFor(1.0);
  Handler().GiveInstruction("THIRD", true);
  // Counted from SECOND, its close is due at 3 s and THIRD's at 4 s; this brings the time to 3.1
  // s.
  RunFor(2.1);
  EXPECT_FALSE(Shown("Canvas/InstructionPanel"));
  Handler().GiveInstruction("FOURTH", false);
  RunFor(0.5);  // the third's close is still pending and hides the fourth
  EXPECT_TRUE(Shown("Canvas/InstructionPanel"));
  // Now 4.1 s after SECOND, just past THIRD's close.
  RunFor(0.5);
  EXPECT_FALSE(Shown("Canvas/InstructionPanel"));
}
