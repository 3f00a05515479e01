// End to end: the ActivityYard's autoplays on the real scenes, one player's session after the
// other in the same data folder: `--autoplay fuel` pays the printed price for the fuel and drives
// on, then `--autoplay wash` washes the bus at the bay and through the drive-through, spending
// nothing. Each run repeats its timeline exactly.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

app_test::RunOutput Autoplay(const std::string& name, const std::string& dataDir) {
  return app_test::RunIn(app_test::AutoplayOptions(name, 1), dataDir);
}

int SavedCoins(const std::string& dataDir) {
  const auto saved = nlohmann::json::parse(ReadFile(std::filesystem::path(dataDir) / "SaveFile.json"), nullptr, false);
  return saved.is_object() && saved.contains("UserCoins") ? saved["UserCoins"].get<int>() : -1;
}

int Number(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? std::stoi(match[1].str()) : -1;
}

}  // namespace

TEST(ActivityAutoplay, FuelThenWashInOneSessionPayTheFuelOnceAndRepeatExactly) {
  testing_support::TempFolder data;
  const app_test::RunOutput fuel = Autoplay("fuel", data.path());
  ASSERT_EQ(fuel.exitCode, 0) << fuel.out << fuel.err;
  const int before = Number(fuel.out, R"(level start: ActivityYard, bus \w+, coins (\d+))");
  const int paid = Number(fuel.out, R"(paid (\d+) coins with coins)");
  ASSERT_GT(before, 0) << fuel.out;
  ASSERT_GT(paid, 300) << "the yard's tank starts at 12 of 100 units, 4 coins a unit\n" << fuel.out;
  EXPECT_EQ(SavedCoins(data.path()), before - paid) << fuel.out;
  for (const char* line : {"] fuel panel open after", "] tank full: 100.",
                           "\"FUEL HAS REFILED NOW YOU CAN MOVE AHEAD\"", "] driving on at ", "autoplay fuel: passed"})
    EXPECT_NE(fuel.out.find(line), std::string::npos) << line << "\n" << fuel.out;

  const app_test::RunOutput wash = Autoplay("wash", data.path());
  ASSERT_EQ(wash.exitCode, 0) << wash.out << wash.err;
  EXPECT_EQ(Number(wash.out, R"(main menu: coins (\d+))"), before - paid) << "the same player, one session later";
  EXPECT_EQ(SavedCoins(data.path()), before - paid) << "washing is free";
  for (const char* line : {"] parked in the bay after", "] let go halfway: ", "] outward pass done: dirt 0.0",
                           "\"BUS WASHING HAS BEEN DONE NOW YOU CAN MOVE FORWARD\"", "] in the drive-through",
                           "] drive-through done", "autoplay wash: passed"})
    EXPECT_NE(wash.out.find(line), std::string::npos) << line << "\n" << wash.out;

  // A second player's first session gives the very same fuel timeline.
  testing_support::TempFolder again;
  const app_test::RunOutput repeat = Autoplay("fuel", again.path());
  ASSERT_EQ(repeat.exitCode, 0) << repeat.out;
  EXPECT_EQ(repeat.out, fuel.out);
}
