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

std::vector<std::string> ButtonKeys(const InputBindings& b, std::string_view button) {
  const auto it = b.buttons().find(button);
  return it == b.buttons().end() ? std::vector<std::string>{} : it->second;
}

// Same buttons with the same keys and the same axes, ranges included.
void ExpectSameLayout(const InputBindings& actual, const InputBindings& expected, const std::string& what) {
  EXPECT_EQ(actual.buttons(), expected.buttons()) << what;
  for (std::string_view axis : {GameInput::Throttle, GameInput::Brake, GameInput::Steer}) {
    const engine::AxisBinding* a = actual.FindAxis(axis);
    const engine::AxisBinding* e = expected.FindAxis(axis);
    ASSERT_NE(a, nullptr) << what << ": " << axis;
    ASSERT_NE(e, nullptr) << what << ": " << axis;
    EXPECT_EQ(a->negativeKeys, e->negativeKeys) << what << ": " << axis;
    EXPECT_EQ(a->positiveKeys, e->positiveKeys) << what << ": " << axis;
    EXPECT_EQ(a->minimum, e->minimum) << what << ": " << axis;
    EXPECT_EQ(a->maximum, e->maximum) << what << ": " << axis;
  }
}

int WarningCount(const engine::Log& log) {
  int count = 0;
  for (const auto& [level, line] : log.history()) count += level == engine::LogLevel::Warning ? 1 : 0;
  return count;
}

}  // namespace

TEST(ControlsFile, NamedInputsTakeTheFilesKeysAndTheOthersKeepTheirDefaults) {
  InputBindings b;
  std::string error;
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
  EXPECT_EQ(steer->negativeKeys, std::vector<std::string>{"j"});
  EXPECT_EQ(steer->positiveKeys, std::vector<std::string>{"l"});
  const engine::AxisBinding* brake = b.FindAxis(GameInput::Brake);
  ASSERT_NE(brake, nullptr);
  EXPECT_EQ(brake->positiveKeys, std::vector<std::string>{"b"});
  EXPECT_EQ(brake->minimum, 0.0f) << "the pedal's range is the game's, not the file's";
  EXPECT_EQ(brake->maximum, 1.0f);
  // Remapping the Throttle button must not take its axis with it (they share the name).
  ASSERT_TRUE(ControlsFile::Parse(R"({"buttons": {"Throttle": ["t"]}})", b, error)) << error;
  ASSERT_NE(b.FindAxis(GameInput::Throttle), nullptr);
  EXPECT_EQ(b.FindAxis(GameInput::Throttle)->positiveKeys, (std::vector<std::string>{"w", "up"}));
}

TEST(ControlsFile, TheWrittenDefaultsReadBackAsTheDefaults) {
  const InputBindings defaults = InputBindings::Defaults();
  InputBindings read;
  std::string error;
  ASSERT_TRUE(ControlsFile::Parse(ControlsFile::Format(defaults), read, error)) << error;
  ExpectSameLayout(read, defaults, "round trip");
}

TEST(ControlsFile, BrokenFilesAreRefusedAsAWholeNamingThePlace) {
  struct Case {
    const char* what;
    const char* text;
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
  };
  for (const Case& c : cases) {
    InputBindings b = InputBindings::Defaults();
    b.BindButton(GameInput::Horn, "x");  // must survive a refused file untouched
    const auto before = b.buttons();
    std::string error;
    EXPECT_FALSE(ControlsFile::Parse(c.text, b, error)) << c.what;
    EXPECT_NE(error.find(c.place), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(b.buttons(), before) << c.what;
  }
}

TEST(ControlsFile, AFirstRunWritesTheDefaultsForThePlayerToEdit) {
  testing_support::TempFolder folder;
  engine::DataFolder data(folder.path() + "/data");
  engine::Log log;
  log.SetConsoleLevel(engine::LogLevel::Off);
  ExpectSameLayout(ControlsFile::Load(data, log), InputBindings::Defaults(), "no file");
  ASSERT_TRUE(data.Exists(ControlsFile::kFileName));
  EXPECT_EQ(WarningCount(log), 0);
  // The player's edit is what the next run uses.
  ASSERT_TRUE(data.Write(ControlsFile::kFileName, R"({"buttons": {"Horn": ["space"]}})"));
  EXPECT_EQ(ButtonKeys(ControlsFile::Load(data, log), GameInput::Horn), std::vector<std::string>{"space"});
}

TEST(ControlsFile, ABrokenFileGivesOneWarningAndTheDefaultsAndIsLeftAsItIs) {
  const char* broken[] = {R"({"buttons": {"Horn": ["h"])", R"({"buttons": {"Horn": [1]}})",
                          R"({"buttons": {"Hooter": ["h"]}})"};
  for (const char* text : broken) {
    testing_support::TempFolder folder;
    engine::DataFolder data(folder.path());
    engine::Log log;
    log.SetConsoleLevel(engine::LogLevel::Off);
    ASSERT_TRUE(data.Write(ControlsFile::kFileName, text));
    ExpectSameLayout(ControlsFile::Load(data, log), InputBindings::Defaults(), text);
    EXPECT_EQ(WarningCount(log), 1) << text;
    EXPECT_TRUE(log.Contains(ControlsFile::kFileName)) << "the warning names the file";
    EXPECT_EQ(data.Read(ControlsFile::kFileName).value_or(""), text) << "never overwritten";
  }
}

TEST(ControlsFile, ARemappedKeyDrivesItsInputInTheGame) {
  testing_support::TestEngine e;
  ASSERT_TRUE(e->data().Write(ControlsFile::kFileName, R"({"buttons": {"Horn": ["space"]},
      "axes": {"Steer": {"negative": ["j"], "positive": ["l"]}}})"));
  e->input().bindings() = ControlsFile::Load(e->data(), e->log());
  e->input().SetKey("space", true);
  e->input().SetKey("l", true);
  e.Frames(1);
  EXPECT_TRUE(e->input().GetButton(GameInput::Horn));
  EXPECT_FLOAT_EQ(e->input().GetAxis(GameInput::Steer), 1.0f);
  e->input().SetKey("space", false);
  e->input().SetKey("l", false);
  e->input().SetKey("h", true);  // the old horn key
  e->input().SetKey("d", true);  // the old steering key
  e.Frames(1);
  EXPECT_FALSE(e->input().GetButton(GameInput::Horn));
  EXPECT_FLOAT_EQ(e->input().GetAxis(GameInput::Steer), 0.0f);
}
