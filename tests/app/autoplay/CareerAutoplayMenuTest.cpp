// The career autoplay's menu steps on a small menu built in code: each fault of the menu ends the
// run with exit code 1 and one reason naming the step and the object path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/RunLimits.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/CareerAutoplay.h"
#include "app/autoplay/MenuFixture.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using autoplay_test::MenuFaults;

namespace {

struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

// The content folder of a game whose career level does not load: its scene names a component
// nobody registered.
struct BrokenContent {
  testing_support::TempFolder folder;
  BrokenContent() {
    std::filesystem::create_directories(std::filesystem::path(folder.path()) / "scenes");
    std::ofstream(std::filesystem::path(folder.path()) / "scenes" / "CarrerMode.json")
        << R"({"objects": [{"name": "Region", "components": [{"type": "NoSuchComponent"}]}]})";
  }
};

Outcome PlayMenu(MenuFaults faults, app::RunLimits limits = {}) {
  BrokenContent content;
  testing_support::TempFolder data;
  engine::EngineConfig config = testing_support::TestConfig(data.path());
  config.contentDir = content.folder.path();
  testing_support::TestEngine te(config);
  autoplay_test::AddMenu(*te, faults);
  Outcome result;
  if (!te->scenes().LoadNow("MainMenu")) return result;
  std::ostringstream out, err;
  app::AutoplaySession session(*te, limits, out);
  result.exitCode = app::CareerAutoplay(session, app::CareerPick::ForSeed(1)).Run(err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace

TEST(AutoplayCareerMenu, AFaultyMenuEndsTheRunWithTheStepAndThePathAtFault) {
  struct Case {
    const char* name;
    MenuFaults faults;
    std::optional<std::int64_t> frames;
    const char* step;
    const char* reason;
  };
  const Case cases[] = {
      {"no menu manager",
       {.noMenuManager = true},
       {},
       "main menu",
       "no object at path 'MenuManager' (MainMenuManager lives there)"},
      {"the main Play button hidden",
       {.playHidden = true},
       {},
       "mode selection",
       "cannot press 'Canvas/MainMenuPanel/PlayBtn': button 'Canvas/MainMenuPanel/PlayBtn' did not take the tap"},
      {"no career button",
       {.noCareerButton = true},
       {},
       "career map",
       "cannot press 'Canvas/ModeSelectionPanel/CareerBtn': no object at path 'Canvas/ModeSelectionPanel/CareerBtn'"},
      {"the map's Play never pressable",
       {.mapNeverPressable = true},
       {},
       "pick the station",
       "waiting for the map's Canvas/CareerMap/PlayBtn to become pressable: not within 5.0 s"},
      {"the station button picks another station",
       {.stationOffset = 2},
       {},
       "pick the station",
       "the map's station button AbuDhabi picked station 3 (SaveData.sat1), not 1"},
      {"nothing loads the level",
       {},
       {},
       "load the level",
       "waiting for the scene 'CarrerMode' to load: not within 60.0 s"},
      {"the run's --frames end first",
       {},
       45,
       "mode selection",
       "the run stopped before the level was passed: 45 frames done (--frames)"},
  };
  for (const Case& c : cases) {
    const Outcome run = PlayMenu(c.faults, app::RunLimits(c.frames, std::nullopt));
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find(std::string("failed at step \"") + c.step + "\": " + c.reason), std::string::npos)
        << c.name << "\n"
        << run.err;
    EXPECT_NE(run.out.find(std::string("FAILED at step \"") + c.step + "\""), std::string::npos) << c.name << "\n"
                                                                                                 << run.out;
  }
}

TEST(AutoplayCareerMenu, AWorkingMenuIsPlayedThroughToTheLoadingScreenOnTheTimeline) {
  const Outcome run = PlayMenu({});
  // Every menu event in order, each once.
  const char* events[] = {"] main menu: coins ", "] mode selection", "] career map",
                          "] station picked: AbuDhabi (id 1)", "] loading CarrerMode"};
  size_t at = 0;
  for (const char* event : events) {
    const size_t found = run.out.find(event, at);
    ASSERT_NE(found, std::string::npos) << event << "\n" << run.out;
    at = found;
  }
}
