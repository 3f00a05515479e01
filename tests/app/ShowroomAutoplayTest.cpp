// End to end: the first story level's showroom on the real scenes. `--autoplay showroom` borrows
// from the bank until the coins cover the double-decker, buys it, starts the level with it and
// drives off; the save file then holds the bus owned and chosen and the balance the timeline
// printed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/AppRunOutput.h"
#include "support/TestEngine.h"

namespace {

nlohmann::json Saved(const std::string& dataDir) {
  std::ifstream in(std::filesystem::path(dataDir) / "SaveFile.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

int Number(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? std::stoi(match[1].str()) : -1;
}

int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(ShowroomAutoplay, ABankLoanPaysForTheDoubleDeckerThatThenDrivesTheLevel) {
  testing_support::TempFolder data;
  const app_test::RunOutput first = app_test::RunIn(app_test::AutoplayOptions("showroom", 1), data.path());
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  const int price = Number(first.out, R"(bus 6 on show: price (\d+))");
  const int after = Number(first.out, R"(bought for \d+: coins \d+ -> (-?\d+))");
  ASSERT_GT(price, 0) << first.out;
  EXPECT_EQ(Count(first.out, "bank loan taken"), 1) << "31500 coins fall short of the price once\n" << first.out;
  const nlohmann::json saved = Saved(data.path());
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["UserCoins"].get<int>(), after);
  EXPECT_EQ(saved["currentBus"].get<int>(), 6);
  EXPECT_TRUE(saved["busDatas"][6]["unlocked"].get<bool>());
  for (const char* line : {"introduction over", "level started with Buses/PlayerBus7", "autoplay showroom: passed"})
    EXPECT_NE(first.out.find(line), std::string::npos) << line << "\n" << first.out;
}
