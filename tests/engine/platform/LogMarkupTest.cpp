// The game's colour tags in log lines: left out where the console is not a terminal (and in the log
// file), shown as terminal colours where it is; the words always exactly as written, and anything
// that is not a known, well-paired tag printed as it stands.

#include "engine/platform/LogMarkup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "support/TestEngine.h"

using engine::LogMarkup;

namespace {

// The start of a terminal colour sequence, as a macro so that it joins with the string literals
// beside it. Escapes are read before literals are joined, so digits that follow cannot become part
// of the \x1b.
#define ESC "\x1b["

// One log line with what each conversion must make of it. Where nothing in the line is a known,
// paired tag, all three strings are equal.
struct Case {
  const char* name;
  std::string line;
  std::string stripped;
  std::string ansi;
};

// The table is built at the first call and shared by both conversion tests, so a new row checks
// Strip and ToAnsi together. Terminal code 0 resets everything at once, so closing an inner tag
// must send the outer style again: after "b" in the nested row come 0m and then 31m. In the
// crossed row </b> pairs with <b>, which leaves both colour tags as plain text. Hex pairs become
// decimal, FF8000 giving 255;128;0, and the alpha pair is dropped.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"plain words", "Saving Contents", "Saving Contents", "Saving Contents"},
      {"a colour name", "Saving Contents: <color=Green>Successful</color>/data/SaveFile.json",
       "Saving Contents: Successful/data/SaveFile.json",
       "Saving Contents: " ESC "32mSuccessful" ESC "0m/data/SaveFile.json"},
      {"a name in any case", "<color=RED>Changes Detected</color>", "Changes Detected",
       ESC "31mChanges Detected" ESC "0m"},
      {"spaces inside kept", "<color=Green>Save File Is Set To Default Values </color>x",
       "Save File Is Set To Default Values x", ESC "32mSave File Is Set To Default Values " ESC "0mx"},
      {"a hex colour", "<color=#FF8000>warm</color>", "warm", ESC "38;2;255;128;0mwarm" ESC "0m"},
      {"a hex colour with alpha", "<color=#00ff0080>half</color>", "half", ESC "38;2;0;255;0mhalf" ESC "0m"},
      {"bold and italic", "<b>big</b> and <i>slanted</i>", "big and slanted",
       ESC "1mbig" ESC "0m and " ESC "3mslanted" ESC "0m"},
      {"nested: the outer colour comes back", "<color=Red>a <b>b</b> c</color>", "a b c",
       ESC "31ma " ESC "1mb" ESC "0m" ESC "31m c" ESC "0m"},
      {"two colours nested", "<color=Yellow>x<color=Blue>y</color>z</color>", "xyz",
       ESC "33mx" ESC "34my" ESC "0m" ESC "33mz" ESC "0m"},
      {"an unknown colour name", "<color=Banana>ripe</color>", "<color=Banana>ripe</color>",
       "<color=Banana>ripe</color>"},
      {"a short hex colour", "<color=#FFF>x</color>", "<color=#FFF>x</color>", "<color=#FFF>x</color>"},
      {"hex with a non-digit", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
      {"an unknown tag", "a <size=20>big</size> b", "a <size=20>big</size> b", "a <size=20>big</size> b"},
      {"never closed", "<color=Green>Successful", "<color=Green>Successful", "<color=Green>Successful"},
      {"a closing tag alone", "done</color>", "done</color>", "done</color>"},
      {"crossed pairs: the inner one stays", "<b><color=Red>x</b></color>", "<color=Red>x</color>",
       ESC "1m<color=Red>x" ESC "0m</color>"},
      {"angle brackets that are no tag", "a < b > c <", "a < b > c <", "a < b > c <"},
      {"an empty tag", "<>x", "<>x", "<>x"},
      {"a stray bracket before a tag", "x <y <b>z</b>", "x <y z", "x <y " ESC "1mz" ESC "0m"},
  };
  return cases;
}

#undef ESC

}  // namespace

TEST(LogMarkup, StripsKnownTagsAndKeepsEverythingElse) {
  for (const Case& c : Cases()) EXPECT_EQ(LogMarkup::Strip(c.line), c.stripped) << c.name;
}

TEST(LogMarkup, TurnsKnownTagsIntoTerminalColours) {
  for (const Case& c : Cases()) EXPECT_EQ(LogMarkup::ToAnsi(c.line), c.ansi) << c.name;
}

// The same line is logged twice, with colours off and then on. Only the console output may differ
// between the two; the file gets the stripped form both times and the history gets the tags
// untouched.
TEST(LogConsole, StripsTagsOffATerminalAndColoursThemOnOneWhileFileAndHistoryGetTheirOwn) {
  testing_support::TempFolder folder;
  const std::string path = (std::filesystem::path(folder.path()) / "busgame.log").string();
  engine::Log log;
  ASSERT_TRUE(log.OpenFile(path));
  const std::string line = "Saving Contents: <color=Green>Successful</color>";

  // Set by hand, so the result does not depend on whether the tests themselves run in a terminal.
  log.SetConsoleColors(false);
  // Capturing has to start before the line is logged, and GetCapturedStderr ends it, so the second
  // half needs a capture of its own.
  testing::internal::CaptureStderr();
  log.Info(line);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] Saving Contents: Successful\n") << "a pipe or a file";

  log.SetConsoleColors(true);
  testing::internal::CaptureStderr();
  log.Info(line);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] Saving Contents: \x1b[32mSuccessful\x1b[0m\n")
      << "a terminal";

  // The log is still open here, so both lines must already have been handed to the file and not be
  // waiting in a buffer.
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "[info] Saving Contents: Successful\n[info] Saving Contents: Successful\n")
      << "the log file never gets escape codes";
  EXPECT_TRUE(log.Contains(line)) << "the history keeps the line as written, for tests and scripts";
}
