// The catalogue of autoplays: a plain script plays under its own name, a numbered one once per
// level under "NAME-N", and a broken level list must not hide the scripts it meant.
#include "app/autoplay/AutoplayCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// A temporary content folder with four scripts and, if text is given, a level list. The folder is
// declared first because the constructor body writes into it.
struct Content {
  testing_support::TempFolder folder;
  explicit Content(const std::string& levels) {
    fs::create_directories(fs::path(folder.path()) / "autoplay");
    // The scripts are empty: these tests look at names and paths and play nothing.
    for (const char* script : {"career", "courtesy", "garage-tour", "race"}) Write(std::string(script) + ".script", "");
    // Empty text writes no levels.json at all, which is how the broken-list test covers a missing
    // list.
    if (!levels.empty()) Write("levels.json", levels);
  }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // catalogue reads it.
    std::ofstream(fs::path(folder.path()) / "autoplay" / name) << text;
  }
  std::string dir() const { return folder.path(); }
};

}  // namespace

TEST(AutoplayCatalog, ANumberedScriptPlaysOncePerLevelInLevelOrder) {
  const Content content(R"({"courtesy": 10})");
  // Numbered names stand where their script would, between career and garage-tour, and count by
  // level: courtesy-10 follows courtesy-9, not courtesy-1 as in text order.
  std::vector<std::string> expected = {"career"};
  for (int level = 1; level <= 10; ++level) expected.push_back("courtesy-" + std::to_string(level));
  expected.insert(expected.end(), {"garage-tour", "race"});
  EXPECT_EQ(app::AutoplayCatalog::Names(content.dir()), expected);

  struct Case {
    const char* name;
    bool known;
    int level;
    const char* script;  // the file it plays
  };
  // Levels run from 1 to the listed 10, so 0 and 11 are unknown, and so is the bare name of a
  // numbered script. An unknown name still gets a path, made from the whole name.
  const Case cases[] = {
      {"courtesy-3", true, 3, "courtesy.script"},
      {"courtesy-10", true, 10, "courtesy.script"},
      {"courtesy-11", false, 0, "courtesy-11.script"},
      {"courtesy-0", false, 0, "courtesy-0.script"},
      {"courtesy", false, 0, "courtesy.script"},
      {"garage-tour", true, 0, "garage-tour.script"},
      {"race", true, 0, "race.script"},
      {"race-1", false, 0, "race-1.script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::AutoplayCatalog::Knows(content.dir(), c.name), c.known);
    EXPECT_EQ(app::AutoplayCatalog::LevelOf(content.dir(), c.name), c.level);
    EXPECT_EQ(fs::path(app::AutoplayCatalog::ScriptPath(content.dir(), c.name)).filename().string(), c.script);
  }
}

TEST(AutoplayCatalog, ABrokenLevelListLeavesEveryScriptUnderItsOwnName) {
  // In turn: no file, text that is not JSON, an array for an object, a count of zero, a count
  // given as a string, and a count of 100.
  for (const char* levels :
       {"", "not json", R"(["courtesy"])", R"({"courtesy": 0})", R"({"courtesy": "9"})", R"({"courtesy": 100})"}) {
    SCOPED_TRACE(levels);
    const Content content(levels);
    const std::vector<std::string> expected = {"career", "courtesy", "garage-tour", "race"};
    EXPECT_EQ(app::AutoplayCatalog::Names(content.dir()), expected);
    EXPECT_EQ(app::AutoplayCatalog::LevelOf(content.dir(), "courtesy"), 0);
  }
}
