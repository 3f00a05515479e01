// The career autoplay's script (content/autoplay/career.script) on a small menu built in code:
// each fault of the menu ends the run with exit code 1 and one reason naming the step and the
// object path, and the seed picks the departure and the row the way docs/autoplay.md says.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/RunLimits.h"
#include "app/autoplay/AutoplayCatalog.h"
#include "app/autoplay/MenuFixture.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using autoplay_test::MenuFaults;

namespace {

// What one run left behind. The exit code starts at -1, which tells a run that never began from
// one that failed with 1.
struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

// The content folder of a game whose career level does not load (its scene names a component
// nobody registered), with the real career script.
struct BrokenContent {
  testing_support::TempFolder folder;
  BrokenContent() {
    const std::filesystem::path root(folder.path());
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "autoplay");
    std::ofstream(root / "scenes" / "CarrerMode.json")
        << R"({"objects": [{"name": "Region", "components": [{"type": "NoSuchComponent"}]}]})";
    // The real script is copied in, so the step names and reasons expected below are those of the
    // script the game plays.
    std::filesystem::copy_file(
        std::filesystem::path(testing_support::SourceDir()) / "content" / "autoplay" / "career.script",
        root / "autoplay" / "career.script");
  }
};

// Plays the career script once on a fresh engine whose menu has the given faults. Both temporary
// folders are declared before the engine, so they are destroyed after it and stay in place while
// it shuts down.
Outcome PlayMenu(MenuFaults faults, app::RunLimits limits = {}, std::uint64_t seed = 1) {
  BrokenContent content;
  testing_support::TempFolder data;
  engine::EngineConfig config = testing_support::TestConfig(data.path());
  // Replaces the test configuration's content folder, so the script and the level's scene both
  // come from the broken one.
  config.contentDir = content.folder.path();
  testing_support::TestEngine te(config);
  // Registers the MainMenu scene, so it has to come before the load below.
  autoplay_test::AddMenu(*te, faults);
  Outcome result;
  // If the menu does not load, the outcome keeps its -1 and the caller's checks on exit code or
  // output fail.
  if (!te->scenes().LoadNow("MainMenu")) return result;
  std::ostringstream out, err;
  result.exitCode = app::AutoplayCatalog::Run("career", seed, *te, limits, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace

TEST(AutoplayCareerMenu, AFaultyMenuEndsTheRunWithTheStepAndThePathAtFault) {
  struct Case {
    const char* name;
    MenuFaults faults;
    // The --frames limit; only the last case sets one.
    std::optional<std::int64_t> frames;
    const char* step;
    const char* reason;
  };
  // Each fault stops the script at a later or different point, and the reason quotes the failed
  // command with what was expected and what was found. For the wrong station, seed 1 taps
  // AbuDhabi, id 1, and an offset of 2 saves (1 + 2) % 4 = 3. The case in which nothing loads the
  // level has no fault set: the fixture's plain menu stops at its loading screen, so the wait for
  // the scene runs out. With loadsLevel the load is tried, and the unregistered component makes it
  // fail.
  const Case cases[] = {
      {"no menu manager",
       {.noMenuManager = true},
       {},
       "main menu",
       "check component MenuManager MainMenuManager: expected a MainMenuManager component on 'MenuManager', found "
       "no object at path 'MenuManager'"},
      {"the main Play button hidden",
       {.playHidden = true},
       {},
       "mode selection",
       "press Canvas/MainMenuPanel/PlayBtn: button 'Canvas/MainMenuPanel/PlayBtn' did not take the tap"},
      {"no career button",
       {.noCareerButton = true},
       {},
       "career map",
       "press Canvas/ModeSelectionPanel/CareerBtn: no object at path 'Canvas/ModeSelectionPanel/CareerBtn'"},
      {"the map's Play never pressable",
       {.mapNeverPressable = true},
       {},
       "pick the station",
       "wait until Canvas/CareerMap/PlayBtn Button.interactable == true and active Canvas/CareerMap/PlayBtn true "
       "within $panel: expected true, found false; not within 5.00 s of game time"},
      {"the station button picks another station",
       {.stationOffset = 2},
       {},
       "pick the station",
       "the map's station button AbuDhabi picked station 3 (SaveData.sat1), not 1"},
      {"nothing loads the level",
       {},
       {},
       "load the level",
       "wait until scene CarrerMode within 60: expected scene 'CarrerMode', found scene 'MainMenu'; not within "
       "60.00 s of game time"},
      {"the level's scene is broken",
       {.loadsLevel = true},
       {},
       "load the level",
       "the scene 'CarrerMode' failed to load (see the log)"},
      {"the run's --frames end first",
       {},
       45,
       "mode selection",
       "the run stopped before the autoplay ended: 45 frames done (--frames)"},
  };
  for (const Case& c : cases) {
    const Outcome run = PlayMenu(c.faults, app::RunLimits(c.frames, std::nullopt));
    EXPECT_EQ(run.exitCode, 1) << c.name;
    // The full reason goes to the error stream, while the ordinary output carries the step name
    // after an upper-case FAILED; both are checked.
    EXPECT_NE(run.err.find(std::string("failed at step \"") + c.step + "\": " + c.reason), std::string::npos)
        << c.name << "\n"
        << run.err;
    EXPECT_NE(run.out.find(std::string("FAILED at step \"") + c.step + "\""), std::string::npos) << c.name << "\n"
                                                                                                 << run.out;
  }
}

TEST(AutoplayCareerMenu, TheSeedPicksTheDepartureAndTheRowAndAWorkingMenuIsPlayedToTheLoadingScreen) {
  struct Case {
    std::uint64_t seed;
    // For seed 27 that is 27 % 4 = 3 and 27 / 4 = 6, so departure 3 and row 6. Seed 29 gives
    // departure 1 and 29 / 4 = 7, which wraps to row 0, the same choice as seed 1.
    const char* choice;   // departure = seed % 4, row = (seed / 4) % 7
    const char* station;  // the button the run taps, and the id it saves
  };
  const Case cases[] = {
      {1, "departure 1 (AbuDhabi), row 0", "AbuDhabi (id 1)"},  {2, "departure 2 (Sharjah), row 0", "Sharjah (id 2)"},
      {4, "departure 0 (Dubai), row 1", "Dubai (id 0)"},        {27, "departure 3 (Ajman), row 6", "Ajman (id 3)"},
      {29, "departure 1 (AbuDhabi), row 0", "AbuDhabi (id 1)"},
  };
  for (const Case& c : cases) {
    // The exit code is left unchecked, since this menu never loads the level and the run ends with
    // 1 after the loading screen. What counts is the output up to there.
    const Outcome run = PlayMenu({}, {}, c.seed);
    // Every menu event in order, each once.
    const std::string events[] = {
        std::string("] autoplay career: ") + c.choice, "] main menu: coins ", "] mode selection", "] career map",
        std::string("] station picked: ") + c.station, "] loading CarrerMode"};
    size_t at = 0;
    for (const std::string& event : events) {
      // Each search starts where the last event was found, so an event printed before its
      // predecessor is missed and the test fails.
      const size_t found = run.out.find(event, at);
      ASSERT_NE(found, std::string::npos) << "seed " << c.seed << ": " << event << "\n" << run.out;
      at = found;
    }
  }
}
