// End to end: `busgame --headless --autoplay career` on the real main menu and career level, for
// two seeds (two different departures and jobs), each in a fresh data folder. The saved progress
// must hold the coins of a first start plus exactly the pass reward the timeline printed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "game/core/SaveData.h"
#include "support/TestEngine.h"

namespace {

// The menu grants this at every start until the privacy notice is accepted: once on a first start.
constexpr int kFirstStartBonus = 30000;
constexpr int kPassCoins = 150;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Why the real scenes cannot carry the run yet; empty when they can.
std::string MissingScenes() {
  const std::filesystem::path scenes = std::filesystem::path(testing_support::SourceDir()) / "content" / "scenes";
  if (ReadFile(scenes / "MainMenu.json").find("\"MenuManager\"") == std::string::npos)
    return "content/scenes/MainMenu.json has no MenuManager yet";
  if (ReadFile(scenes / "CarrerMode.json").find("\"DrivingRoutes\"") == std::string::npos)
    return "content/scenes/CarrerMode.json is not the generated career region yet";
  return {};
}

struct AutoplayRun : app_test::RunOutput {
  std::string saveFile;  // the progress file's text after the run
};

AutoplayRun Autoplay(std::uint64_t seed, const std::string& name = "career") {
  testing_support::TempFolder data;
  AutoplayRun run;
  static_cast<app_test::RunOutput&>(run) = app_test::RunIn(app_test::AutoplayOptions(name, seed), data.path());
  run.saveFile = ReadFile(std::filesystem::path(data.path()) / "SaveFile.json");
  return run;
}

// The first match of `pattern`'s group 1 in `text`, empty when none.
std::string Find(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

}  // namespace

constexpr int kToll = 1000;  // coins a toll plaza takes

TEST(CareerAutoplay, PlaysTwoJobsFromTheMenuToThePassAndSavesExactlyThePassReward) {
  if (const std::string missing = MissingScenes(); !missing.empty()) GTEST_SKIP() << missing;
  std::string routes[2];
  const std::uint64_t seeds[2] = {1, 2};
  for (int i = 0; i < 2; ++i) {
    const AutoplayRun run = Autoplay(seeds[i]);
    ASSERT_EQ(run.exitCode, 0) << "seed " << seeds[i] << "\n" << run.out << run.err;
    routes[i] = Find(run.out, R"(job taken: .*, route (\w+-\w+), fare)");
    EXPECT_FALSE(routes[i].empty()) << run.out;
    const std::string bonus = Find(run.out, R"(\] level passed: .*bonus (\d+),)");
    ASSERT_FALSE(bonus.empty()) << run.out;
    EXPECT_NE(run.out.find("] bay docked: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("] passenger seated 1/"), std::string::npos) << run.out;
    // The route's spoken directions, from the turn out of the station to the exit into the
    // destination's, each once; the bus never needed putting back.
    const std::regex direction(R"(\] direction: [A-Z ]+ \((\w+)\))");
    std::vector<std::string> prompts;
    for (auto m = std::sregex_iterator(run.out.begin(), run.out.end(), direction); m != std::sregex_iterator(); ++m)
      prompts.push_back((*m)[1].str());
    ASSERT_GE(prompts.size(), 2u) << run.out;
    EXPECT_EQ(prompts.front(), "TurnOut") << run.out;
    EXPECT_EQ(prompts.back(), "ExitIn") << run.out;
    EXPECT_EQ(std::set<std::string>(prompts.begin(), prompts.end()).size(), prompts.size()) << run.out;
    EXPECT_EQ(run.out.find("] reset ("), std::string::npos) << run.out;

    const auto saved = nlohmann::json::parse(run.saveFile, nullptr, false);
    ASSERT_TRUE(saved.is_object() && saved.contains("UserCoins")) << run.saveFile;
    // A route over the toll plaza pays its toll with coins on the way.
    int tolls = 0;
    for (std::size_t at = run.out.find("] toll paid 1000"); at != std::string::npos;
         at = run.out.find("] toll paid 1000", at + 1))
      ++tolls;
    EXPECT_EQ(saved["UserCoins"].get<int>(),
              game::SaveData().UserCoins + kFirstStartBonus + std::stoi(bonus) + kPassCoins - kToll * tolls)
        << "seed " << seeds[i] << "\n"
        << run.out;
    EXPECT_EQ(saved["PrivacyPolicy"], true) << "the autoplay accepted the privacy notice";
  }
  EXPECT_NE(routes[0], routes[1]) << "two seeds, two different jobs";
}

TEST(CareerAutoplay, TheResetAutoplayPutsTheBusBackAsAskedOffTheRoadAndOverturned) {
  if (const std::string missing = MissingScenes(); !missing.empty()) GTEST_SKIP() << missing;
  const AutoplayRun run = Autoplay(1, "reset");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::regex reset(R"(\] reset \(([a-z ]+)\): bus put back at)");
  std::vector<std::string> reasons;
  for (auto m = std::sregex_iterator(run.out.begin(), run.out.end(), reset); m != std::sregex_iterator(); ++m)
    reasons.push_back((*m)[1].str());
  EXPECT_EQ(reasons, (std::vector<std::string>{"asked", "off the road", "overturned"})) << run.out;
}
