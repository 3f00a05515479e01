// The player's key layout in controls.json: read over the defaults, written on the first run,
// and a broken file refused with one warning, the defaults kept and the file left for the player.

#include "app/ControlsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "support/TestEngine.h"

namespace {

using app::ControlsFile;
using engine::InputBindings;
namespace GameInput = engine::GameInput;

// An absent button and one bound to no keys both come back as an empty list, so a check made
// through this helper cannot tell them apart. ExpectSameLayout compares the whole button map
// instead, where the two differ.
std::vector<std::string> ButtonKeys(const InputBindings& b, std::string_view button) {
  const auto it = b.buttons().find(button);
  return it == b.buttons().end() ? std::vector<std::string>{} : it->second;
}

// Same buttons with the same keys and the same axes, ranges included.
void ExpectSameLayout(const InputBindings& actual, const InputBindings& expected, const std::string& what) {
  // Compares the maps themselves, so a button present with an empty list does not equal a button
  // that is missing.
  EXPECT_EQ(actual.buttons(), expected.buttons()) << what;
  for (std::string_view axis : {GameInput::Throttle, GameInput::Brake, GameInput::Steer}) {
    const engine::AxisBinding* a = actual.FindAxis(axis);
    const engine::AxisBinding* e = expected.FindAxis(axis);
    // FindAxis gives a pointer that may be null, so both are asserted before the key lists are
    // read through them. A failed ASSERT returns from this helper only; the calling test carries
    // on.
    ASSERT_NE(a, nullptr) << what << ": " << axis;
    ASSERT_NE(e, nullptr) << what << ": " << axis;
    EXPECT_EQ(a->negativeKeys, e->negativeKeys) << what << ": " << axis;
    EXPECT_EQ(a->positiveKeys, e->positiveKeys) << what << ": " << axis;
    EXPECT_EQ(a->minimum, e->minimum) << what << ": " << axis;
    EXPECT_EQ(a->maximum, e->maximum) << what << ": " << axis;
  }
}

// Counts lines of exactly Warning level from the log's history. The tests switch the console off
// and still count here, so the count does not depend on what is printed.
int WarningCount(const engine::Log& log) {
  int count = 0;
  for (const auto& [level, line] : log.history()) count += level == engine::LogLevel::Warning ? 1 : 0;
  return count;
}

}  // namespace

TEST(ControlsFile, NamedInputsTakeTheFilesKeysAndTheOthersKeepTheirDefaults) {
  InputBindings b;
  std::string error;
  // The file mixes the cases on purpose: Horn gets new keys, Door an empty list, Steer both sides,
  // Brake one side, and Engine is not mentioned at all.
  ASSERT_TRUE(ControlsFile::Parse(R"({"buttons": {"Horn": ["Space", "h"], "Door": []},
                                      "axes": {"Steer": {"negative": ["j"], "positive": ["l"]},
                                               "Brake": {"positive": ["b"]}}})",
                                  b, error))
      << error;
  EXPECT_EQ(ButtonKeys(b, GameInput::Horn), (std::vector<std::string>{"space", "h"})) << "key names are lower-cased";
  EXPECT_TRUE(ButtonKeys(b, GameInput::Door).empty()) << "an empty list unbinds";
  EXPECT_EQ(ButtonKeys(b, GameInput::Engine), ButtonKeys(InputBindings::Defaults(), GameInput::Engine));
  const engine::AxisBinding* steer = b.FindAxis(GameInput::Steer);
  ASSERT_NE(steer, nullptr);
  // Equality with the whole list shows that the file's keys replace the defaults rather than being
  // added to them.
  EXPECT_EQ(steer->negativeKeys, std::vector<std::string>{"j"});
  EXPECT_EQ(steer->positiveKeys, std::vector<std::string>{"l"});
  const engine::AxisBinding* brake = b.FindAxis(GameInput::Brake);
  ASSERT_NE(brake, nullptr);
  EXPECT_EQ(brake->positiveKeys, std::vector<std::string>{"b"});
  EXPECT_EQ(brake->minimum, 0.0f) << "the pedal's range is the game's, not the file's";
  EXPECT_EQ(brake->maximum, 1.0f);
  // Remapping the Throttle button must not take its axis with it (they share the name).
  ASSERT_TRUE(ControlsFile::Parse(R"({"buttons": {"Throttle": ["t"]}})", b, error)) << error;
  // The file named Throttle under "buttons" only, so the axis of that name must still be there
  // with its default keys "w" and "up".
  ASSERT_NE(b.FindAxis(GameInput::Throttle), nullptr);
  EXPECT_EQ(b.FindAxis(GameInput::Throttle)->positiveKeys, (std::vector<std::string>{"w", "up"}));
}

TEST(ControlsFile, AWrittenLayoutReadsBackAsItself) {
  struct Case {
    const char* what;
    // Each layout starts as file text and is parsed first, so the round trip is text, layout,
    // formatted text, second layout.
    const char* file;  // the layout to write, as a player's file
  };
  const Case cases[] = {
      {"the defaults", "{}"},
      {"a remapped layout", R"({"buttons": {"Horn": ["space"]}, "axes": {"Steer": {"positive": ["l"]}}})"},
      {"an unbound button", R"({"buttons": {"Door": []}})"},  // written as [], not left out
  };
  for (const Case& c : cases) {
    InputBindings layout;
    std::string error;
    ASSERT_TRUE(ControlsFile::Parse(c.file, layout, error)) << c.what << ": " << error;
    InputBindings read;
    // The second layout starts fresh, so whatever Format left out would come back as its default.
    // The "{}" case could not show such a gap; the remapped and unbound cases do, because their
    // values differ from the defaults.
    ASSERT_TRUE(ControlsFile::Parse(ControlsFile::Format(layout), read, error)) << c.what << ": " << error;
    ExpectSameLayout(read, layout, c.what);
  }
}

TEST(ControlsFile, BrokenFilesAreRefusedAsAWholeNamingThePlace) {
  struct Case {
    const char* what;
    const char* text;
    // Text that does not parse is reported as "not valid JSON". Other errors give the dotted path
    // to the bad entry, with list positions counted from zero: in ["h", 7] the 7 is at
    // buttons.Horn[1].
    const char* place;  // a part of the error
  };
  const Case cases[] = {
      {"bad JSON", R"({"buttons": {"Horn": ["h"],})", "not valid JSON"},
      {"not an object", R"(["h"])", "expected an object"},
      {"unknown top-level key", R"({"keys": {}})", "keys"},
      {"unknown button", R"({"buttons": {"Horn": ["h"], "Turbo": ["t"]}})", "buttons.Turbo"},
      {"unknown axis", R"({"axes": {"Pitch": {"positive": ["u"]}}})", "axes.Pitch"},
      {"unknown axis side", R"({"axes": {"Steer": {"left": ["a"]}}})", "axes.Steer.left"},
      {"keys not a list", R"({"buttons": {"Horn": "h"}})", "buttons.Horn"},
      {"a key not a string", R"({"buttons": {"Horn": ["h", 7]}})", "buttons.Horn[1]"},
      {"an empty key name", R"({"buttons": {"Door": [""]}})", "buttons.Door[0]"},
      {"buttons not an object", R"({"buttons": ["Horn"]})", "buttons"},
      {"axis not an object", R"({"axes": {"Steer": ["a", "d"]}})", "axes.Steer"},
      {"axis keys not a list", R"({"axes": {"Steer": {"negative": "a"}}})", "axes.Steer.negative"},
      {"a number out of range", R"({"buttons": 1e400})", "not valid JSON"},
      {"a key list nested too deep to dump", R"({"buttons": {"Horn": [[[[[["h"]]]]]]}})", "buttons.Horn[0]"},
  };
  for (const Case& c : cases) {
    InputBindings b = InputBindings::Defaults();
    // The key "x" is neither Horn's default nor a key in any of the texts, so both a half-applied
    // file and a reset to the defaults would show. In the Turbo case the valid "Horn": ["h"] must
    // not have been applied either.
    b.BindButton(GameInput::Horn, "x");  // must survive a refused file untouched
    // This is a copy, not a reference, so it keeps the state from before Parse whatever happens to
    // b.
    const auto before = b.buttons();
    std::string error;
    EXPECT_FALSE(ControlsFile::Parse(c.text, b, error)) << c.what;
    EXPECT_NE(error.find(c.place), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(b.buttons(), before) << c.what;
  }
}

// A player's slip (a file pasted into a key name) must not flood the log with the whole of it.
TEST(ControlsFile, AHugeBadValueIsQuotedOnlyInPart) {
  // 1 << 20 is 1,048,576 characters, far beyond the 400 allowed for an error below.
  const std::string huge(1 << 20, 'x');
  struct Case {
    const char* what;
    // The text is owned as a std::string because most cases are joined at run time; a plain
    // pointer into such a temporary would dangle once the table is built.
    std::string text;
    const char* place;
  };
  // The two digit cases fail at different stages. About a million sevens overflow a double, so the
  // JSON itself is refused, while fifteen sevens fit a 64-bit integer, parse, and are then refused
  // as a key that is not a string. The last case breaks on a raw line feed inside an unclosed
  // string.
  const Case cases[] = {
      {"a huge key that is not a name", R"({"buttons": {"Horn": [")" + huge + R"(", 1]}})", "buttons.Horn[1]"},
      {"a huge number among the keys", R"({"buttons": {"Horn": [)" + std::string(1 << 20, '7') + "]}}",
       "not valid JSON"},
      {"a huge whole number among the keys", R"({"buttons": {"Horn": ["h", )" + std::string(15, '7') + "]}}",
       "buttons.Horn[1]"},
      {"a huge unknown button", R"({"buttons": {")" + huge + R"(": ["h"]}})", "buttons.xxx"},
      {"a huge unknown axis side", R"({"axes": {"Steer": {")" + huge + R"(": ["a"]}}})", "axes.Steer.xxx"},
      {"a huge unknown top-level key", R"({")" + huge + R"(": 1})", "xxx"},
      {"a huge broken string", R"({"buttons": {"Horn": [")" + huge + "\n", "not valid JSON"},
  };
  for (const Case& c : cases) {
    InputBindings b;
    std::string error;
    EXPECT_FALSE(ControlsFile::Parse(c.text, b, error)) << c.what;
    EXPECT_NE(error.find(c.place), std::string::npos) << c.what << ": " << error.substr(0, 200);
    // The error must still hold the start of the path, as the check above demands, yet stay under
    // 400 bytes. The failure messages cut it to 200 so that a failing test does not print a
    // megabyte.
    EXPECT_LT(error.size(), 400u) << c.what << ": " << error.substr(0, 200);
  }
}

TEST(ControlsFile, AFirstRunWritesTheDefaultsForThePlayerToEdit) {
  testing_support::TempFolder folder;
  // Points at a subfolder the test has not created, as on a first start.
  engine::DataFolder data(folder.path() + "/data");
  engine::Log log;
  log.SetConsoleLevel(engine::LogLevel::Off);
  // This Load also has a side effect the next check relies on: finding no file, it writes one with
  // the defaults.
  ExpectSameLayout(ControlsFile::Load(data, log), InputBindings::Defaults(), "no file");
  ASSERT_TRUE(data.Exists(ControlsFile::kFileName));
  // A missing file is normal on a first run, so it must not warn, unlike a broken one.
  EXPECT_EQ(WarningCount(log), 0);
  // The player's edit is what the next run uses.
  ASSERT_TRUE(data.Write(ControlsFile::kFileName, R"({"buttons": {"Horn": ["space"]}})"));
  EXPECT_EQ(ButtonKeys(ControlsFile::Load(data, log), GameInput::Horn), std::vector<std::string>{"space"});
}

TEST(ControlsFile, ABrokenFileGivesOneWarningAndTheDefaultsAndIsLeftAsItIs) {
  // Deep enough that a recursive walk of the value overflows the stack.
  const std::string deep = R"({"buttons": {"Horn": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}}";
  // The texts cover a syntax error, a wrong value type, an unknown button, a number too large for
  // a double, and 100,000 nested lists.
  const std::string broken[] = {R"({"buttons": {"Horn": ["h"])", R"({"buttons": {"Horn": [1]}})",
                                R"({"buttons": {"Hooter": ["h"]}})", R"({"buttons": 1e400})", deep};
  for (const std::string& text : broken) {
    // Folder and log are made anew for each text, so the warning count and the name searched for
    // below belong to this file alone.
    testing_support::TempFolder folder;
    engine::DataFolder data(folder.path());
    engine::Log log;
    log.SetConsoleLevel(engine::LogLevel::Off);
    ASSERT_TRUE(data.Write(ControlsFile::kFileName, text));
    ExpectSameLayout(ControlsFile::Load(data, log), InputBindings::Defaults(), text);
    EXPECT_EQ(WarningCount(log), 1) << text;
    EXPECT_TRUE(log.Contains(ControlsFile::kFileName)) << "the warning names the file";
    // A deleted file would read as "" here, which equals none of the broken texts, so removal
    // fails the check as well as overwriting.
    EXPECT_EQ(data.Read(ControlsFile::kFileName).value_or(""), text) << "never overwritten";
  }
}

TEST(ControlsFile, ARemappedKeyDrivesItsInputInTheGame) {
  testing_support::TestEngine e;
  ASSERT_TRUE(e->data().Write(ControlsFile::kFileName, R"({"buttons": {"Horn": ["space"]},
      "axes": {"Steer": {"negative": ["j"], "positive": ["l"]}}})"));
  // Assigning through the reference swaps the running engine's whole layout, so the old keys are
  // gone and not merely joined by the new ones.
  e->input().bindings() = ControlsFile::Load(e->data(), e->log());
  e->input().SetKey("space", true);
  e->input().SetKey("l", true);
  // Key changes are followed by a frame before the buttons and axes are read.
  e.Frames(1);
  EXPECT_TRUE(e->input().GetButton(GameInput::Horn));
  // Only the positive key is held, so the axis stands at its maximum after a single frame.
  EXPECT_FLOAT_EQ(e->input().GetAxis(GameInput::Steer), 1.0f);
  // The new keys have to be released first; still held, they would keep the horn and steering on
  // and hide whether the old keys do anything.
  e->input().SetKey("space", false);
  e->input().SetKey("l", false);
  e->input().SetKey("h", true);  // the old horn key
  e->input().SetKey("d", true);  // the old steering key
  e.Frames(1);
  EXPECT_FALSE(e->input().GetButton(GameInput::Horn));
  EXPECT_FLOAT_EQ(e->input().GetAxis(GameInput::Steer), 0.0f);
}
