// The command line: values parsed into Options, bad argument sets refused with exit code 2.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ScopedEnv.h"
#include "engine/platform/DataFolder.h"

using app::Options;
using app::ParseOptions;

namespace {

// Checks how the command line becomes Options, and which folders the game then uses. Most tests
// pass bare arguments to Parse, which builds an argv as main would get it and returns the result
// of ParseOptions. A result carries either usable options or an exit code with a message, so each
// test looks at the exit code before anything else. The last two tests leave the parser out: they
// change environment variables through ScopedEnv and ask ResolveDataDir and ResolveContentDir for
// the folder.
app::ParsedOptions Parse(std::vector<std::string> args) {
  // The program name takes the place of argv[0], so the tests list just the arguments themselves.
  args.insert(args.begin(), "busgame");
  std::vector<const char*> argv;
  // The pointers reach into the strings of args, so args must not grow or change from here until
  // ParseOptions has returned.
  for (const auto& a : args) argv.push_back(a.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(Options, NoArgumentsGiveAWindowedRunWithDefaults) {
  const auto parsed = Parse({});
  // What counts is whether an exit code is present, not its value: --help carries the code 0 and
  // still means that no run follows.
  ASSERT_FALSE(parsed.exitCode) << parsed.message;
  const Options& o = parsed.options;
  EXPECT_FALSE(o.headless);
  EXPECT_TRUE(o.scene.empty());
  // No limit is an empty optional, not 0, because 0 is itself a limit that can be asked for.
  EXPECT_FALSE(o.frames);
  EXPECT_FALSE(o.seconds);
  EXPECT_TRUE(o.script.empty());
  EXPECT_EQ(o.seed, 1u);
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_EQ(o.logLevel, engine::LogLevel::Info);
  EXPECT_FLOAT_EQ(o.renderScale, 1.0f);
  EXPECT_TRUE(o.screenshot.empty());
  EXPECT_EQ(o.screenshotAt, 0.0);
  EXPECT_TRUE(o.recordDir.empty());
  EXPECT_EQ(o.recordFps, 30);
}

TEST(Options, EveryOptionIsParsedIntoItsField) {
  // The values are picked to break a careless parser: the script and the data folder contain
  // spaces and must stay one argument each, and the seed is the largest 64-bit unsigned number,
  // which a signed integer or a double could not hold exactly.
  const auto parsed =
      Parse({"--headless", "--scene", "Garage", "--frames", "120", "--seconds", "2.5", "--script", "a b.script",
             "--seed", "18446744073709551615", "--data-dir", "/tmp/bus data", "--log-level", "warning"});
  ASSERT_FALSE(parsed.exitCode) << parsed.message;
  const Options& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Garage");
  // ASSERT rather than EXPECT, since the next line dereferences the optional.
  ASSERT_TRUE(o.frames);
  EXPECT_EQ(*o.frames, 120);
  ASSERT_TRUE(o.seconds);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.script, "a b.script");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.dataDir, "/tmp/bus data");
  EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
}

TEST(Options, CaptureAndRenderScaleOptionsAreParsedIntoTheirFields) {
  auto parsed = Parse({"--screenshot", "out dir/shot.png", "--at", "2.5", "--render-scale", "0.5"});
  ASSERT_FALSE(parsed.exitCode) << parsed.message;
  EXPECT_EQ(parsed.options.screenshot, "out dir/shot.png");
  EXPECT_DOUBLE_EQ(parsed.options.screenshotAt, 2.5);
  EXPECT_FLOAT_EQ(parsed.options.renderScale, 0.5f);

  // Recording gets a parse of its own because --record and --screenshot are refused together. It
  // also needs an end, which --seconds gives here; without --seconds or --frames it would be
  // refused.
  parsed = Parse({"--record", "frames", "--fps", "24", "--seconds", "3"});
  ASSERT_FALSE(parsed.exitCode) << parsed.message;
  EXPECT_EQ(parsed.options.recordDir, "frames");
  EXPECT_EQ(parsed.options.recordFps, 24);

  // The ends of the render scale's range are in it.
  for (const char* scale : {"0.25", "1"}) EXPECT_FALSE(Parse({"--render-scale", scale}).exitCode) << scale;
}

TEST(Options, ZeroFramesAndZeroSecondsAreLimitsNotAbsentOnes) {
  // Covers both spellings of an option with a value: as two arguments, and joined by an equals
  // sign.
  const auto parsed = Parse({"--frames", "0", "--seconds=0"});
  ASSERT_FALSE(parsed.exitCode) << parsed.message;
  ASSERT_TRUE(parsed.options.frames);
  EXPECT_EQ(*parsed.options.frames, 0);
  ASSERT_TRUE(parsed.options.seconds);
  EXPECT_EQ(*parsed.options.seconds, 0.0);
}

TEST(Options, EachLogLevelWordIsAccepted) {
  const std::pair<const char*, engine::LogLevel> cases[] = {{"debug", engine::LogLevel::Debug},
                                                            {"info", engine::LogLevel::Info},
                                                            {"warning", engine::LogLevel::Warning},
                                                            {"error", engine::LogLevel::Error},
                                                            {"off", engine::LogLevel::Off}};
  for (const auto& [word, level] : cases) {
    const auto parsed = Parse({"--log-level", word});
    // The word goes into the failure text, since the loop would not otherwise show which case
    // broke.
    ASSERT_FALSE(parsed.exitCode) << word << ": " << parsed.message;
    EXPECT_EQ(parsed.options.logLevel, level) << word;
  }
}

// Each row holds one fault, and its reason must be part of the message. Where an option depends on
// another, the row supplies the rest: "--record dir --fps 0 --frames 3" has its limit, so the
// frame rate is the only thing left to complain about.
TEST(Options, BadArgumentSetsExitWithTwoAndTheReasonAndTheUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;  // a part of the message naming what was wrong
  };
  // The rows cover unknown options, unreadable values, values out of range, missing values and
  // combinations that do not fit together. A reason is matched as plain text, so rewording a
  // message in the parser means changing its row here.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-5"}, "negative"},
      {{"--frames", "2.5"}, "--frames"},
      {{"--seconds", "-1"}, "negative"},
      {{"--seconds", "soon"}, "seconds"},
      {{"--seconds", "nan"}, "seconds"},
      {{"--seed", "-3"}, "negative"},
      {{"--seed", "x"}, "--seed"},
      {{"--log-level", "loud"}, "loud"},
      {{"--scene"}, "--scene"},
      {{"stray"}, "stray"},
      {{"--render-scale", "0.2"}, "0.25 to 1"},
      {{"--render-scale", "1.5"}, "0.25 to 1"},
      {{"--render-scale", "big"}, "0.25 to 1"},
      {{"--at", "2"}, "--screenshot"},
      {{"--screenshot", "a.png", "--at", "-1"}, "negative"},
      {{"--fps", "30", "--frames", "3"}, "--record"},
      {{"--record", "dir", "--fps", "0", "--frames", "3"}, "--fps"},
      {{"--record", "dir"}, "--seconds or --frames"},
      {{"--record", "dir", "--screenshot", "a.png", "--frames", "3"}, "--record"},
      {{"--screenshot", "a.png", "--script", "t.script"}, "--script"},
      // Past the type's range: refused, not taken as the largest value.
      {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
      {{"--seed", "99999999999999999999999"}, "from 0 to 18446744073709551615"},
      {{"--frames", "9223372036854775808"}, "from 0 to 9223372036854775807"},
      {{"--frames", "1e30"}, "whole number"},
      {{"--seed", "0x10"}, "whole number"},
      {{"--scene", ""}, "--scene needs the name of a scene"},
      {{"--screenshot", "a.png", "--at", "1e9"}, "--at 1e+09 is too late"},
      {{"--screenshot", "a.png", "--at", "3600.5"}, "at most 3600 s"},
      {{"--screenshot", "a.png", "--seconds", "2", "--at", "3"}, "after the run ends (--seconds 2)"},
  };
  for (const auto& c : cases) {
    const auto parsed = Parse(c.args);
    // Shows at most the first two arguments, so the rows that start with "--record dir" look alike
    // in a failure; the reason printed further on tells them apart.
    const std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
    // Must stop the test here, because the next line dereferences the exit code.
    ASSERT_TRUE(parsed.exitCode) << shown << " was accepted";
    EXPECT_EQ(*parsed.exitCode, 2) << shown;
    EXPECT_TRUE(parsed.messageIsError) << shown;
    EXPECT_NE(parsed.message.find(c.reason), std::string::npos) << shown << " -> " << parsed.message;
    EXPECT_NE(parsed.message.find("Usage:"), std::string::npos) << shown << ": no usage in " << parsed.message;
  }
}

// The accepting side of the range checks: 9223372036854775807 frames is taken here, while one more
// is refused in the table of bad arguments. A leading zero does not switch to octal, so "010" is
// 10 and not 8.
TEST(Options, WholeNumbersAreDecimalAndTheLimitsOfTheirRangeAreAccepted) {
  struct Case {
    std::vector<std::string> args;
    // The two types differ on purpose: the frame limit goes up to the largest signed 64-bit value,
    // the seed up to the largest unsigned one.
    std::int64_t frames;
    std::uint64_t seed;
  };
  const Case cases[] = {
      {{"--frames", "010", "--seed", "010"}, 10, 10},  // not octal
      {{"--frames", "9223372036854775807", "--seed", "0"}, 9223372036854775807, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.args);
    ASSERT_FALSE(parsed.exitCode) << c.args[1] << ": " << parsed.message;
    ASSERT_TRUE(parsed.options.frames) << c.args[1];
    EXPECT_EQ(*parsed.options.frames, c.frames) << c.args[1];
    EXPECT_EQ(parsed.options.seed, c.seed) << c.args[1];
  }
  // A screenshot up to the run's end is fine.
  const auto atEnd = Parse({"--screenshot", "a.png", "--seconds", "2", "--at", "2"});
  // The end of the run is included: --at 2 fits --seconds 2, whereas --at 3 with the same limit is
  // refused.
  EXPECT_FALSE(atEnd.exitCode) << atEnd.message;
  // The cap is included too: 3600 passes and 3600.5 does not.
  const auto atCap = Parse({"--screenshot", "a.png", "--at", "3600"});
  EXPECT_FALSE(atCap.exitCode) << atCap.message;
}

TEST(Options, HelpListsEveryOptionAndExitsWithZero) {
  const auto parsed = Parse({"--help"});
  ASSERT_TRUE(parsed.exitCode);
  // A present exit code of 0 ends the program as a success, and the message is not marked as an
  // error.
  EXPECT_EQ(*parsed.exitCode, 0);
  EXPECT_FALSE(parsed.messageIsError);
  // This list is kept by hand, so a new option is covered only once its name is added here.
  for (const char* name : {"--headless", "--scene", "--frames", "--seconds", "--script", "--seed", "--data-dir",
                           "--log-level", "--render-scale", "--screenshot", "--at", "--record", "--fps", "--help"})
    EXPECT_NE(parsed.message.find(name), std::string::npos) << name;
}

// One Options object goes through the three steps, from the strongest source to the weakest, so
// the order of the lines matters.
TEST(Options, DataFolderComesFromTheOptionThenTheEnvironmentThenTheUserDefault) {
  Options o;
  {
    app_test::ScopedEnv env("BUSGAME_DATA_DIR", "/env/data");
    EXPECT_EQ(app::ResolveDataDir(o), "/env/data");
    // The variable is still set at this point, which is what shows that the option wins over it.
    o.dataDir = "/opt/data";
    EXPECT_EQ(app::ResolveDataDir(o), "/opt/data");
  }
  // Without this the folder from the option would still win, and the default would never be
  // reached.
  o.dataDir.clear();
  app_test::ScopedEnv unset("BUSGAME_DATA_DIR", nullptr);
  EXPECT_EQ(app::ResolveDataDir(o), engine::DataFolder::DefaultRoot());
}

TEST(Options, ContentFolderCanBeMovedByTheEnvironment) {
  {
    app_test::ScopedEnv env("BUSGAME_CONTENT_DIR", "/elsewhere/content");
    EXPECT_EQ(app::ResolveContentDir(), "/elsewhere/content");
  }
  app_test::ScopedEnv unset("BUSGAME_CONTENT_DIR", nullptr);
  // Without quotes, BUSGAME_CONTENT_DIR is a name in the code that holds the usual folder, not the
  // environment variable spelled the same way.
  EXPECT_EQ(app::ResolveContentDir(), BUSGAME_CONTENT_DIR);
}
