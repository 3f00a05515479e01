// Whole runs through app::RunApp, as main makes them: the example scripts pass against their
// scenes, a failing or broken script exits 1, and a windowed run without a display says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/ScopedEnv.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

using app_test::RunOutput;
using app_test::RunWith;

// An empty script stands for a run without one; such tests set a scene or a frame limit instead.
app::Options Headless(std::string script) {
  app::Options options;
  options.headless = true;
  options.script = std::move(script);
  return options;
}

// The stream is a temporary, closed at the end of its statement, so the text is on disk before the
// run opens it. The name is fixed because the tests look for "t.script:" and a line number in the
// output; a second call with the same folder would overwrite the first script.
std::string WriteScript(const testing_support::TempFolder& folder, const std::string& text) {
  const std::string path = folder.path() + "/t.script";
  std::ofstream(path) << text;
  return path;
}

}  // namespace

TEST(ScriptExamples, EveryExampleScriptPassesAgainstItsScene) {
  const fs::path examples = fs::path(testing_support::SourceDir()) / "examples";
  app_test::ScopedEnv content("BUSGAME_CONTENT_DIR", (fs::path(testing_support::SourceDir()) / "content").c_str());
  int ran = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".script") continue;
    ++ran;
    // RunWith makes a fresh data folder each time, so no script sees what an earlier one saved and
    // the directory order does not matter.
    const RunOutput r = RunWith(Headless(entry.path().string()));
    EXPECT_EQ(r.exitCode, 0) << entry.path() << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find(": passed; "), std::string::npos) << entry.path() << "\n" << r.out;
    EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << entry.path() << "\n" << r.out;
  }
  // Without this, a folder holding no scripts would pass, as the loop would check nothing.
  EXPECT_GE(ran, 3) << "examples/ lost its scripts";
}

TEST(ScriptExamples, AFailingScriptExitsWithOneAndNamesTheLine) {
  testing_support::TempFolder folder;
  const RunOutput r = RunWith(Headless(WriteScript(folder, "step 2\ncheck scene Garage\n")));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("t.script:2: check scene Garage"), std::string::npos) << r.out;
  // A script starts where a player does: in the main menu.
  EXPECT_NE(r.out.find("actual:   scene 'MainMenu'"), std::string::npos) << r.out;
}

TEST(ScriptExamples, ASyntaxErrorStopsTheRunBeforeAnythingStarts) {
  testing_support::TempFolder folder;
  const RunOutput r = RunWith(Headless(WriteScript(folder, "echo starting\nstep 2\nhover 3\n")));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("t.script:3: error: unknown command 'hover'"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("starting"), std::string::npos) << "no line ran: " << r.out;
}

TEST(ScriptExamples, AScriptThatIsAFolderStopsTheRunNamingIt) {
  testing_support::TempFolder folder;
  const RunOutput r = RunWith(Headless(folder.path()));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(folder.path() + ": error: cannot read the script: it is a folder"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("passed"), std::string::npos) << r.out;
}

// The 251 letters alone still fit the usual 255-byte limit for a file name; it takes a suffix of
// five or more characters to pass it.
TEST(AppRun, AnUnknownFirstSceneIsAnError) {
  // A name longer than a file name may be is no scene either, not a crash.
  for (const std::string& name : {std::string("Nowhere"), std::string(251, 'a')}) {
    app::Options options = Headless("");
    options.scene = name;
    options.frames = 1;
    const RunOutput r = RunWith(options);
    EXPECT_EQ(r.exitCode, 1) << name;
    EXPECT_NE(r.err.find("the scene '" + name + "' cannot be loaded: no such scene"), std::string::npos) << r.err;
  }
}

TEST(AppRun, AHeadlessRunStopsAtItsFrameLimit) {
  app::Options options = Headless("");
  options.frames = 3;
  EXPECT_EQ(RunWith(options).exitCode, 0);
}

TEST(AppRun, AWindowedRunWithoutADisplaySaysSoInOneLineAndExitsWithOne) {
  app_test::ScopedEnv display("DISPLAY", nullptr);
  app_test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  app_test::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  // Built directly rather than with Headless, since this run must try to open a window.
  app::Options options;
  options.frames = 1;
  const RunOutput r = RunWith(options);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot open a window: no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  // One newline in the whole error output means one line, with no further errors trailing behind
  // it.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}
