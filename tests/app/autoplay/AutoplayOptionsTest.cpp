/*
 * Checks how the command line's autoplay options are parsed, without starting a game. Each test
 * passes its arguments through one helper and looks at the result: an exit code that is set only
 * when the program should stop at once, a message, a flag saying whether that message is an error,
 * and the parsed options. A bad combination stops with code 2, a listing with code 0, and a run
 * that may go ahead has no exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

app::ParsedOptions Parse(std::vector<std::string> args) {
  // The program name takes the place of argv[0]. It goes in before the pointers are gathered,
  // since inserting can move the strings they point into.
  args.insert(args.begin(), "busgame");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(AutoplayOptions, CareerIsKnownAndTakesTheSeedAsItsChoice) {
  const auto parsed = Parse({"--headless", "--autoplay", "career", "--seed", "7"});
  ASSERT_FALSE(parsed.exitCode) << parsed.message;
  EXPECT_EQ(parsed.options.autoplay, "career");
  EXPECT_EQ(parsed.options.seed, 7u);
}

TEST(AutoplayOptions, AnUnknownNameOrAConflictingOptionIsABadCommandLine) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--autoplay", "rally"}, "unknown autoplay 'rally'; known: adverts, career, "},
      {{"--autoplay", "career", "--scene", "Garage"}, "--autoplay cannot be combined with"},
      {{"--autoplay", "career", "--script", "a.script"}, "--autoplay cannot be combined with"},
      {{"--autoplay", "career", "--screenshot", "a.png"}, "--autoplay cannot be combined with"},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.args);
    // Fatal, because the next line dereferences the optional exit code.
    ASSERT_TRUE(parsed.exitCode) << c.message;
    EXPECT_EQ(*parsed.exitCode, 2) << c.message;
    EXPECT_TRUE(parsed.messageIsError);
    // Only a part of the message is compared, so the list of known names may grow after career.
    EXPECT_NE(parsed.message.find(c.message), std::string::npos) << parsed.message;
  }
}

TEST(AutoplayOptions, ListPrintsEveryAutoplayScriptByTheNameItRunsAs) {
  const auto parsed = Parse({"--autoplay", "list"});
  ASSERT_TRUE(parsed.exitCode);
  EXPECT_EQ(*parsed.exitCode, 0);
  EXPECT_FALSE(parsed.messageIsError);
  // One name a line, each a script under content/autoplay that --autoplay accepts.
  std::vector<std::string> names;
  size_t from = 0;
  // A name counts only when a newline ends it: "career\nrace\n" gives career from 0 to 6, then
  // race from 7.
  for (size_t end; (end = parsed.message.find('\n', from)) != std::string::npos; from = end + 1)
    names.push_back(parsed.message.substr(from, end - from));
  EXPECT_NE(std::find(names.begin(), names.end(), "career"), names.end()) << parsed.message;
  // Feeds every listed name back through the parser, so the listing cannot offer a name that the
  // option refuses.
  for (const std::string& name : names) {
    const auto run = Parse({"--headless", "--autoplay", name});
    EXPECT_FALSE(run.exitCode) << name << ": " << run.message;
  }
}
