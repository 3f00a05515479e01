// Script text into commands: what each line means, and every bad line reported with its number
// before anything runs.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptToken.h"
#include "support/TestEngine.h"

using app::CompareOp;
using app::Script;
using app::ScriptCondition;
using app::ScriptError;
using app::ScriptParser;
using app::ScriptVerb;

namespace {

// Feeds script text to the parser and checks the commands or the errors that come out; nothing is
// executed. ParseOk and ParseErrors wrap the two possible results, and both call the text
// "t.script" so that errors have a file to name. The first tests look one level lower, at how a
// line is split into tokens, since quotes and lists decide what the parser sees. The file tests at
// the end go through ParseFile, which adds the checks on the file itself.
Script ParseOk(const std::string& text) {
  Script script;
  std::vector<ScriptError> errors;
  // EXPECT, not ASSERT: a function that returns a value cannot use the ASSERT macros. The test
  // goes on after a failure here, so callers check the number of commands before indexing.
  EXPECT_TRUE(ScriptParser::Parse(text, "t.script", script, errors));
  // Turns each parse error into a failure of its own, so the log shows them all.
  for (const auto& e : errors) ADD_FAILURE() << e.ToString();
  return script;
}

std::vector<ScriptError> ParseErrors(const std::string& text) {
  Script script;
  std::vector<ScriptError> errors;
  EXPECT_FALSE(ScriptParser::Parse(text, "t.script", script, errors)) << text;
  return errors;
}

}  // namespace

TEST(ScriptTokens, QuotesKeepSpacesListsStayWholeAndCommentsAreDropped) {
  // Four tokens come out: the verb, the quoted path, the member and the whole nested list. The
  // quotes inside the trailing comment are dropped with it and open no string.
  const auto line = app::TokenizeScriptLine(R"(  set "Main Menu/Play Button" T.v [1, "a b", [2]]  # note "x")");
  ASSERT_TRUE(line.error.empty()) << line.error;
  ASSERT_EQ(line.tokens.size(), 4u);
  EXPECT_EQ(line.tokens[1].text, "Main Menu/Play Button");
  // The parser needs this flag because quotes can change the meaning: print log "direction: "
  // starts a watch, while print log direction prints two words.
  EXPECT_TRUE(line.tokens[1].quoted);
  // A list keeps its brackets and inner quotes as written, unlike a quoted word, which loses its
  // quotes.
  EXPECT_EQ(line.tokens[3].text, R"([1, "a b", [2]])");
  EXPECT_TRUE(line.tokens[3].list);
  // The source keeps the line as typed, without the comment and the spaces at either end. Error
  // reports show this text.
  EXPECT_EQ(line.source, R"(set "Main Menu/Play Button" T.v [1, "a b", [2]])");
}

TEST(ScriptTokens, EscapesInsideQuotesAndAHashInsideAWordAreText) {
  // The text ends in a doubled backslash, which becomes a single one and leaves the following
  // quote free to close the string.
  const auto line = app::TokenizeScriptLine(R"(echo "say \"hi\"\\" Level#2)");
  ASSERT_TRUE(line.error.empty()) << line.error;
  ASSERT_EQ(line.tokens.size(), 3u);
  EXPECT_EQ(line.tokens[1].text, R"(say "hi"\)");
  // A hash begins a comment only where a new word could begin.
  EXPECT_EQ(line.tokens[2].text, "Level#2");
}

TEST(ScriptParser, EachVerbBecomesItsCommandWithItsArguments) {
  const Script s = ParseOk(
      "# a comment line\n"
      "\n"
      "load Garage\n"
      "step 30\n"
      "step 12 frames\n"
      "step 1.5 seconds\n"
      "press \"Canvas/Play Button\"\n"
      "set Bus Engine.rpm 900.5\n"
      "get Bus Transform.position\n"
      "call Controller GameHandler.GiveInstruction \"Turn left\" true [1, 2, 3]\n"
      "activate Shop\n"
      "deactivate Shop/Panel\n"
      "place Bus Zones/Stop1\n"
      "timescale 0.5\n"
      "seed 42\n"
      "echo hello   \"big world\"\n"
      "quit\n");
  ASSERT_EQ(s.commands.size(), 15u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].verb, ScriptVerb::Load);
  EXPECT_EQ(c[0].path, "Garage");
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].verb, ScriptVerb::Step);
  EXPECT_EQ(c[1].count, 30);
  // The word "frames" may be left out or written; either way the amount lands in count.
  EXPECT_EQ(c[2].count, 12);
  // Seconds become a separate verb with the amount in number, since game time can be a fraction
  // and a frame count cannot.
  EXPECT_EQ(c[3].verb, ScriptVerb::StepSeconds);
  EXPECT_DOUBLE_EQ(c[3].number, 1.5);
  EXPECT_EQ(c[4].verb, ScriptVerb::Press);
  EXPECT_EQ(c[4].path, "Canvas/Play Button");
  EXPECT_EQ(c[5].verb, ScriptVerb::Set);
  EXPECT_EQ(c[5].member, "Engine.rpm");
  EXPECT_EQ(c[5].values.at(0), 900.5);
  EXPECT_EQ(c[6].verb, ScriptVerb::Get);
  EXPECT_EQ(c[7].verb, ScriptVerb::Call);
  ASSERT_EQ(c[7].values.size(), 3u);
  EXPECT_EQ(c[7].values[0], "Turn left");
  EXPECT_EQ(c[7].values[1], true);
  EXPECT_EQ(c[7].values[2], nlohmann::json::parse("[1,2,3]"));
  EXPECT_EQ(c[8].verb, ScriptVerb::Activate);
  EXPECT_EQ(c[9].verb, ScriptVerb::Deactivate);
  EXPECT_EQ(c[9].path, "Shop/Panel");
  EXPECT_EQ(c[10].verb, ScriptVerb::Place);
  // place has two objects to name: the one to move goes in path, the destination in member.
  EXPECT_EQ(c[10].member, "Zones/Stop1");
  EXPECT_DOUBLE_EQ(c[11].number, 0.5);
  EXPECT_EQ(c[12].count, 42);
  // The words are joined by single spaces, so the run of three disappears; spaces inside quotes
  // would survive.
  EXPECT_EQ(c[13].text, "hello big world");
  EXPECT_EQ(c[14].verb, ScriptVerb::Quit);
  EXPECT_EQ(c[14].line, 17);
}

TEST(ScriptParser, WholeNumbersStayIntegersSoIntFieldsAcceptThem) {
  // What is written decides the type: 3 is an integer, 3.0 a float although its value is whole,
  // and "3" a string.
  const Script s = ParseOk("set A T.count 3\nset A T.speed 3.0\nset A T.n -2\nset A T.s \"3\"\nset A T.x null\n");
  EXPECT_TRUE(s.commands[0].values[0].is_number_integer());
  EXPECT_TRUE(s.commands[1].values[0].is_number_float());
  EXPECT_EQ(s.commands[2].values[0], -2);
  EXPECT_TRUE(s.commands[3].values[0].is_string());
  EXPECT_TRUE(s.commands[4].values[0].is_null());
}

TEST(ScriptParser, ChecksOfEveryKindAndWaitUntilWithItsLimit) {
  // The same conditions serve check and wait until. After until, the word check is optional, and
  // so is seconds after the limit.
  const Script s = ParseOk(
      "check Bus Counter.count >= 3\n"
      "check Bus Counter.name != \"x\"\n"
      "check active Canvas/Panel false\n"
      "check scene Garage\n"
      "check log \"Level passed\"\n"
      "wait until Bus Counter.count == 5 within 2.5\n"
      "wait until check scene Garage within 10 seconds\n"
      "wait until log \"done within time\" within 3\n");
  ASSERT_EQ(s.commands.size(), 8u);
  const ScriptCondition& field = s.commands[0].condition;
  EXPECT_EQ(field.kind, ScriptCondition::Kind::Field);
  EXPECT_EQ(field.path, "Bus");
  EXPECT_EQ(field.member, "Counter.count");
  EXPECT_EQ(field.op, CompareOp::GreaterEqual);
  EXPECT_EQ(field.value, 3);
  EXPECT_EQ(s.commands[1].condition.op, CompareOp::NotEqual);
  EXPECT_EQ(s.commands[2].condition.kind, ScriptCondition::Kind::Active);
  // The expected state is kept as the value, so this check holds while the panel is inactive.
  EXPECT_EQ(s.commands[2].condition.value, false);
  EXPECT_EQ(s.commands[3].condition.kind, ScriptCondition::Kind::Scene);
  EXPECT_EQ(s.commands[3].condition.text, "Garage");
  EXPECT_EQ(s.commands[4].condition.kind, ScriptCondition::Kind::Log);
  EXPECT_EQ(s.commands[4].condition.text, "Level passed");
  EXPECT_EQ(s.commands[5].verb, ScriptVerb::WaitUntil);
  EXPECT_DOUBLE_EQ(s.commands[5].number, 2.5);
  EXPECT_EQ(s.commands[5].condition.value, 5);
  EXPECT_EQ(s.commands[6].condition.kind, ScriptCondition::Kind::Scene);
  EXPECT_DOUBLE_EQ(s.commands[6].number, 10.0);
  // The quoted "within" belongs to the log text; only the one outside the quotes starts the time
  // limit.
  EXPECT_EQ(s.commands[7].condition.text, "done within time");
  EXPECT_DOUBLE_EQ(s.commands[7].number, 3.0);
}

TEST(ScriptParser, BlocksKnowWhereTheyEndAndTheNewVerbsTakeTheirParts) {
  // The numbers at the right are command indices, which the jumps refer to. The wait each line is
  // split over two string literals but is a single command, number 7.
  const Script s = ParseOk(
      "let row = floor($seed / 4) % 7\n"                              // 0
      "let names = GameController GameplayCarrerMode.stationNames\n"  // 1
      "if save.sat1 != $row\n"                                        // 2
      "  fail \"picked ${save.sat1}\"\n"                              // 3
      "else\n"                                                        // 4
      "  print \"row ${row}\"\n"                                      // 5
      "end\n"                                                         // 6
      "wait each p in $riders until active ${p} false and ${p} Transform.parent == $bus within 15 + 4 * "
      "len($riders)\n"                                                                        // 7
      "  if absent ${p}\n"                                                                    // 8
      "  end\n"                                                                               // 9
      "end\n"                                                                                 // 10
      "drive ${bus} along Routes/${from}-${to} until Bay Activity.done == true within 900\n"  // 11
      "fail \"the level failed\" when GameController GameHandler.failed == true\n"            // 12
      "spawn Crate at [1, 2.5, 3]\n"                                                          // 13
      "touch 640 360\n"                                                                       // 14
      "set save.UserCoins $coins + 1\n"                                                       // 15
      "print log \"direction: \"\n"                                                           // 16
      "print log direction\n");                                                               // 17
  ASSERT_EQ(s.commands.size(), 18u);
  const auto& c = s.commands;
  // An expression on the right gives Let; an object followed by Type.field gives LetField, which
  // reads from the scene.
  EXPECT_EQ(c[0].verb, ScriptVerb::Let);
  EXPECT_EQ(c[1].verb, ScriptVerb::LetField);
  EXPECT_EQ(c[1].path, "GameController");
  EXPECT_EQ(c[2].verb, ScriptVerb::If);
  EXPECT_EQ(c[2].condition.kind, ScriptCondition::Kind::Compare);
  // Index 5 is the first command after the else at 4, so a false condition lands inside the
  // else-part and not on the else itself.
  EXPECT_EQ(c[2].jump, 5u) << "a false if goes on after its else";
  EXPECT_EQ(c[4].jump, 6u) << "the end of the then-part skips the else-part";
  EXPECT_EQ(c[7].verb, ScriptVerb::WaitEach);
  EXPECT_EQ(c[7].text, "p");
  // "and" joins the two conditions into one. The limit after within is an expression: with three
  // riders, 15 + 4 * len($riders) comes to 27.
  EXPECT_EQ(c[7].condition.kind, ScriptCondition::Kind::AllOf);
  EXPECT_EQ(c[7].jump, 10u) << "the block ends at its own end, not the inner if's";
  // An if without an else jumps to its own end.
  EXPECT_EQ(c[8].jump, 9u);
  EXPECT_EQ(c[11].verb, ScriptVerb::Drive);
  // Placeholders stay unfilled in the parsed command, because the variables have no values yet.
  EXPECT_EQ(c[11].path, "${bus}");
  EXPECT_EQ(c[11].member, "Routes/${from}-${to}");
  EXPECT_DOUBLE_EQ(c[11].number, 900.0);
  EXPECT_EQ(c[12].verb, ScriptVerb::FailWhen);
  EXPECT_EQ(c[12].text, "the level failed");
  EXPECT_EQ(c[13].values.at(0), nlohmann::json::parse("[1, 2.5, 3]"));
  EXPECT_EQ(c[14].verb, ScriptVerb::Touch);
  EXPECT_EQ(c[15].verb, ScriptVerb::SetSave);
  // The "save." prefix picks the verb and is then cut off, leaving just the name of the field in
  // the record.
  EXPECT_EQ(c[15].member, "UserCoins");
  EXPECT_EQ(c[16].verb, ScriptVerb::PrintLog);
  EXPECT_EQ(c[16].text, "direction: ");
  EXPECT_EQ(c[17].verb, ScriptVerb::Print) << "without quotes, the words are printed";
  EXPECT_EQ(c[17].text, "log direction");
}

TEST(ScriptParser, BadLinesAreReportedWithTheirLineNumberAndReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Each row must be wrong in one way only, as the loop expects exactly one error. Rows are
  // written without outer spaces or comments, because the reported source is compared with the
  // whole row.
  const Case cases[] = {
      {"jump Bus", "unknown command 'jump'"},
      {"press", "missing argument"},
      {"load", "missing argument"},
      {"set Bus Counter.count", "missing argument"},
      {"press A B", "too many arguments"},
      {"quit now", "too many arguments"},
      {"set Bus Counter.count five", "bad value 'five'"},
      {"set Bus Counter.count [1, 2", "unterminated list"},
      {"set Bus Counter.count [1,,2]", "bad list"},
      {"echo \"no end", "unterminated string"},
      {"press \"A\"B", "space is missing"},
      {"set Bus count 3", "expected Type.field"},
      {"call Bus Run", "expected Type.Operation"},
      {"step many", "frames must be a whole number"},
      {"step 2.5", "for game time write 'step 2.5 seconds'"},
      {"step -3", "frames must be a whole number"},
      {"step 3 hours", "unknown unit 'hours'"},
      {"check Bus Counter.count = 3", "unknown comparison '='"},
      {"check Bus Counter.name < \"b\"", "'<' compares numbers"},
      {"check active Bus yes", "true or false"},
      {"check Bus", "bad check"},
      {"wait 3", "expected 'until'"},
      {"wait until scene Garage", "'within S' is missing"},
      {"wait until scene Garage within soon", "the time limit must be a number"},
      {"timescale -1", "the time scale must be a number >= 0"},
      {"timescale 1e30", "the time scale must be from 0 to 100"},
      {"seed 1.5", "the seed must be a whole number"},
      {"let 3x = 1", "'3x' is not a name"},
      {"let x 1", "expected NAME = VALUE"},
      {"let total = coins + 1", "unknown word 'coins'"},
      {"let x = ($a + 1", "')' is missing"},
      {"press Rows/Row${row", "lacks its closing }"},
      {"print \"coins ${save.}\"", "'save.' must be followed by a field"},
      {"check $a + == 3", "bad expression for the left side"},
      {"else", "'else' without an 'if'"},
      {"end", "'end' without an 'if' or a 'wait each'"},
      {"if active Canvas/Panel true", "never closed with 'end'"},
      {"fail oops", "the reason goes in quotes"},
      {"fail \"oops\" unless scene Garage", "expected 'when CONDITION'"},
      {"wait each 3 in $list until scene Garage within 1", "wait each: usage"},
      {"wait each p in $list scene Garage within 1", "expected 'until'"},
      {"drive Bus Routes/A until scene Garage within 9", "drive: usage"},
      {"drive Bus along Routes/A at 0 until scene Garage within 9", "a speed above 0 and up to 200 km/h"},
      {"drive Bus along Routes/A at 250 until scene Garage within 9", "a speed above 0 and up to 200 km/h"},
      {"halt Bus", "halt: usage"},
      {"halt Bus until scene Garage", "halt: usage"},
      {"ranking", "missing argument"},
      {"ranking Controller every", "ranking: usage"},
      {"ranking Controller each 10", "ranking: usage"},
      {"ranking Controller every 0", "a period above 0 seconds"},
      {"touch 10 \"ten\"", "X and Y are screen pixels"},
      {"spawn Crate at [1, 2]", "3 numbers in metres"},
      {"spawn Crate [1, 2, 3]", "missing argument"},
      {"record wipe", "expected save or load"},
      {"stage", "missing argument"},
  };
  for (const auto& c : cases) {
    // Puts the bad line third, after a good command and a comment, so a wrong line count shows.
    // For a block that is never closed, the error must name the line that opened it, not the end
    // of the text.
    const std::string text = std::string("step 1\n# fine so far\n") + c.line + "\n";
    const auto errors = ParseErrors(text);
    // Guards the index below and rules out follow-up errors: a wait each with a bad header is not
    // also reported for its missing end.
    ASSERT_EQ(errors.size(), 1u) << c.line;
    EXPECT_EQ(errors[0].line, 3) << c.line;
    EXPECT_EQ(errors[0].file, "t.script");
    EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << c.line << " -> " << errors[0].message;
    EXPECT_EQ(errors[0].source, c.line);
  }
}

TEST(ScriptParser, DriveTakesASpeedForTheOpenRoadAndHaltATimeLimit) {
  Script script;
  std::vector<ScriptError> errors;
  ASSERT_TRUE(
      ScriptParser::Parse("drive Bus along R at 100 until scene Garage within 30\n"
                          "drive Bus along R until scene Garage within 30\n"
                          "halt ${bus} within 10\n",
                          "t.script", script, errors))
      << (errors.empty() ? "" : errors[0].message);
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].verb, ScriptVerb::Drive);
  // For drive, the speed in km/h goes in count and the time limit in number.
  EXPECT_EQ(script.commands[0].count, 100);
  EXPECT_EQ(script.commands[0].member, "R");
  EXPECT_DOUBLE_EQ(script.commands[0].number, 30.0);
  // 0 stands for "no speed given". This cannot be mistaken for a request, since "at 0" is refused
  // as an error.
  EXPECT_EQ(script.commands[1].count, 0) << "the usual speeds";
  EXPECT_EQ(script.commands[2].verb, ScriptVerb::Halt);
  EXPECT_EQ(script.commands[2].path, "${bus}");
  // halt takes a plain limit and no condition, so "until" is not part of it.
  EXPECT_DOUBLE_EQ(script.commands[2].number, 10.0);
}

TEST(ScriptParser, RankingPrintsNowOrEveryFewSeconds) {
  Script script;
  std::vector<ScriptError> errors;
  ASSERT_TRUE(ScriptParser::Parse("ranking GameController\nranking ${race} every 10\n", "t.script", script, errors))
      << (errors.empty() ? "" : errors[0].message);
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].verb, ScriptVerb::Ranking);
  EXPECT_EQ(script.commands[0].path, "GameController");
  // A period of 0 means a single print. "every 0" is refused, so the two cannot be confused.
  EXPECT_DOUBLE_EQ(script.commands[0].number, 0.0) << "once, now";
  EXPECT_EQ(script.commands[1].path, "${race}");
  EXPECT_DOUBLE_EQ(script.commands[1].number, 10.0);
}

TEST(ScriptParser, EveryBadLineIsReportedNotOnlyTheFirst) {
  Script script;
  std::vector<ScriptError> errors;
  EXPECT_FALSE(ScriptParser::Parse("jump\nstep 1\nfly\n\nstep x\n", "f.script", script, errors));
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].line, 1);
  EXPECT_EQ(errors[1].line, 3);
  EXPECT_EQ(errors[2].line, 5);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix, after which the message itself follows.
  EXPECT_EQ(errors[2].ToString().rfind("f.script:5: error: ", 0), 0u) << errors[2].ToString();
}

TEST(ScriptParser, AFileThatIsNoScriptIsOneErrorNamingIt) {
  testing_support::TempFolder folder;
  const std::string big = folder.path() + "/big.script";
  // One byte over the limit, and nothing but newlines: read as a script it would be empty and
  // valid, so the error can come only from the size. The temporary stream closes the file at the
  // end of this statement, before it is parsed.
  std::ofstream(big) << std::string(ScriptParser::kMaxFileBytes + 1, '\n');
  struct Case {
    std::string path;
    const char* reason;
  };
  // A folder and a device both have a path that exists, so finding the path is not enough to
  // accept it as a script.
  const Case cases[] = {
      {"/nonexistent/nothing.script", "cannot read"},
      {folder.path(), "a folder"},
      {big, "larger than 1 MB"},
      {"/dev/zero", "larger than 1 MB"},  // never ends: read only up to the limit
  };
  for (const Case& c : cases) {
    Script script;
    std::vector<ScriptError> errors;
    EXPECT_FALSE(ScriptParser::ParseFile(c.path, script, errors)) << c.path;
    ASSERT_EQ(errors.size(), 1u) << c.path;
    // There is no bad line to point to here, so the report has to carry the path.
    EXPECT_NE(errors[0].ToString().find(c.path), std::string::npos) << errors[0].ToString();
    EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << c.path << " -> " << errors[0].message;
    EXPECT_TRUE(script.commands.empty()) << c.path;
  }
}

TEST(ScriptParser, AFileOfExactlyTheLimitIsRead) {
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/full.script";
  const std::string last = "step 1\n";
  // The newlines plus the 7 bytes of "step 1" and its line end make exactly the limit, one byte
  // less than the file that is refused. The command stands last, so it appears only if the file
  // was read to its final byte.
  std::ofstream(path) << std::string(ScriptParser::kMaxFileBytes - last.size(), '\n') << last;
  Script script;
  std::vector<ScriptError> errors;
  EXPECT_TRUE(ScriptParser::ParseFile(path, script, errors)) << (errors.empty() ? "" : errors[0].ToString());
  ASSERT_EQ(script.commands.size(), 1u);
  EXPECT_EQ(script.commands[0].verb, ScriptVerb::Step);
}
