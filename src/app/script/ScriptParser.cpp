/*
 * Turns script text into a flat list of commands, one line at a time. A line is split into words,
 * the first word picks an entry of kVerbs, and the matching branch of ParseTokens fills a
 * ScriptCommand, with the longer forms in helpers of their own. Anything malformed is thrown as
 * ScriptSyntaxError and caught by Parse, which notes the error and goes on, so one pass can report
 * many bad lines. Blocks keeps a stack of open if, else and wait each commands and writes jump
 * indices into the list as it grows, so commands must be added in script order. ParseFile only
 * reads the text, within a size limit, and hands it to Parse.
 */
#include "app/script/ScriptParser.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/script/ScriptGrammar.h"
#include "app/script/ScriptToken.h"
#include "engine/core/Time.h"

namespace app {

namespace {

using grammar::Tokens;
using SyntaxError = ScriptSyntaxError;

// The first word of a line and the usage text quoted in that verb's error messages.
struct VerbInfo {
  std::string_view name;
  std::string_view usage;
};

// The order here is the order in which the "unknown command" message lists the verbs. A new entry
// also needs its own branch in ParseTokens, because the last branch there turns whatever is left
// into Quit.
constexpr VerbInfo kVerbs[] = {
    {"load", "load SCENE"},
    {"step", "step N [frames] | step S seconds"},
    {"press", "press PATH"},
    {"set", "set PATH Type.field VALUE | set save.FIELD VALUE"},
    {"get", "get PATH Type.field | get save.FIELD"},
    {"call", "call PATH Type.Operation [ARGS...]"},
    {"activate", "activate PATH"},
    {"deactivate", "deactivate PATH"},
    {"place", "place PATH TRIGGER_PATH"},
    {"check", "check CONDITION"},
    {"wait", "wait until CONDITION within S | wait each NAME in LIST until CONDITION within S ... end"},
    {"timescale", "timescale X"},
    {"seed", "seed N"},
    {"echo", "echo TEXT"},
    {"quit", "quit"},
    {"let", "let NAME = EXPRESSION | let NAME = PATH Type.field"},
    {"print", "print TEXT | print log \"TEXT\""},
    {"stage", "stage \"NAME\""},
    {"if", "if CONDITION ... [else ...] end"},
    {"else", "else"},
    {"end", "end"},
    {"fail", "fail \"TEXT\" [when CONDITION]"},
    {"drive", "drive BUS along ROUTE [at KMH] until CONDITION within S"},
    {"halt", "halt BUS within S"},
    {"ranking", "ranking PATH [every S]"},
    {"touch", "touch X Y | touch PATH"},
    {"drag", "drag X Y | drag PATH"},
    {"release", "release"},
    {"spawn", "spawn PREFAB at [X, Y, Z] | spawn PREFAB at PATH"},
    {"record", "record save | record load"},
    {"back", "back"},
    {"focus", "focus lost | focus gained"},
    {"clock", "clock DAY [HOUR] | clock next | clock later HOURS | clock system"},
};

// The pointer leads into the static table, so it stays valid after the call; null means that no
// verb matches.
const VerbInfo* FindVerb(const ScriptToken& token) {
  for (const auto& v : kVerbs)
    if (token.Is(v.name)) return &v;
  return nullptr;
}

std::string KnownVerbs() {
  std::string out;
  for (const auto& v : kVerbs) out += (out.empty() ? "" : ", ") + std::string(v.name);
  return out;
}

// Words after the verb must number from `min` to `max`.
void Arity(const Tokens& t, const VerbInfo& verb, size_t min, size_t max) {
  // The verb itself is not counted. The line must hold at least one word, or the subtraction would
  // wrap around; Parse skips empty lines before it gets here. Callers pass SIZE_MAX as `max` for
  // no upper limit.
  const size_t n = t.size() - 1;
  if (n < min) throw SyntaxError{std::string(verb.name) + ": missing argument; usage: " + std::string(verb.usage)};
  if (n > max) throw SyntaxError{std::string(verb.name) + ": too many arguments; usage: " + std::string(verb.usage)};
}

// True for an unquoted word such as save.UserCoins: rfind from position 0 is a prefix test, and
// the 5 characters of "save." are cut off before the rest is checked as a name.
bool IsSaveField(const ScriptToken& token) {
  return !token.quoted && !token.list && token.text.rfind("save.", 0) == 0 && IsScriptName(token.text.substr(5));
}

// A value of set or call: plain, or an expression in one word ($count, save.UserCoins).
void AddValue(const ScriptToken& token, ScriptCommand& c) {
  if (grammar::LooksLikeExpression(token)) {
    // values and expressions grow in step, one entry each per argument. A null holds the place of
    // a value that is known only at run time, and a plain value gets an empty expression.
    // ScriptRunner::Values pairs them by index, so adding to one list alone would shift the later
    // arguments.
    c.values.emplace_back(nullptr);
    c.expressions.push_back(grammar::Expression({token}, 0, 1, "the value"));
    return;
  }
  c.values.push_back(grammar::Value(token));
  c.expressions.emplace_back();
}

// "step 2 seconds" becomes StepSeconds with number 2, while "step 5" and "step 5 frames" become
// Step with count 5.
void ParseStep(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  Arity(t, verb, 1, 2);
  if (t.size() == 3 && grammar::IsSecondsUnit(t[2])) {
    c.verb = ScriptVerb::StepSeconds;
    c.number = grammar::Seconds(t[1], "seconds");
    return;
  }
  if (t.size() == 3 && !grammar::IsFramesUnit(t[2]))
    throw SyntaxError{"step: unknown unit '" + t[2].text + "'; use frames or seconds"};
  // Looks ahead only to give a better hint: "step 1.5" is told to write seconds. Exceptions are
  // off in this parse, so a word that is not JSON yields a discarded value, which is no float, and
  // WholeNumber below deals with it.
  const auto asValue = t[1].quoted || t[1].list ? nlohmann::json() : nlohmann::json::parse(t[1].text, nullptr, false);
  if (t.size() == 2 && asValue.is_number_float())
    throw SyntaxError{"step: frames are whole numbers; for game time write 'step " + t[1].text + " seconds'"};
  c.verb = ScriptVerb::Step;
  c.count = grammar::WholeNumber(t[1], "frames");
}

// "... until CONDITION within S" from t[from]: the condition and the limit.
void UntilWithin(const Tokens& t, size_t from, const VerbInfo& verb, ScriptCommand& c) {
  // Index 0 is the verb, so 0 can stand for "not found". In "wait until $ready within 5" `until`
  // is 1 and `within` is 3, which leaves word 2 as the condition.
  const size_t until = grammar::FindFirst(t, from, "until");
  if (until == 0) throw SyntaxError{std::string(verb.name) + ": expected 'until'; usage: " + std::string(verb.usage)};
  // The last "within" is taken, so an earlier one stays part of the condition.
  const size_t within = grammar::FindLast(t, until + 1, "within");
  if (within == 0)
    throw SyntaxError{std::string(verb.name) + ": 'within S' is missing; usage: " + std::string(verb.usage)};
  // The limit is read before the condition, so when both are wrong the limit's error is the one
  // reported.
  grammar::TimeLimit(t, within, c.limit, c.number);
  c.condition = grammar::Condition(t, until + 1, within);
}

// Handles both forms of wait. "each" must be tested first, since the plain form accepts nothing
// but "until" as its second word.
void ParseWait(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  if (t.size() >= 2 && t[1].Is("each")) {
    // wait each NAME in LIST until CONDITION within S
    if (t.size() < 5 || !IsScriptName(t[2].text) || t[2].quoted || !t[3].Is("in"))
      throw SyntaxError{"wait each: usage: " + std::string(verb.usage)};
    c.verb = ScriptVerb::WaitEach;
    c.text = t[2].text;
    const size_t until = grammar::FindFirst(t, 4, "until");
    if (until == 0) throw SyntaxError{"wait each: expected 'until'; usage: " + std::string(verb.usage)};
    // The list is whatever stands between "in" and the first "until", so it may be several words
    // long. UntilWithin then starts at that same "until" and reads the condition and the limit as
    // for a plain wait.
    c.value = grammar::Expression(t, 4, until, "the list");
    UntilWithin(t, until, verb, c);
    return;
  }
  if (t.size() < 2 || !t[1].Is("until")) throw SyntaxError{"wait: expected 'until'; usage: " + std::string(verb.usage)};
  c.verb = ScriptVerb::WaitUntil;
  UntilWithin(t, 1, verb, c);
}

void ParseLet(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  if (t.size() < 4 || !t[2].Is("=")) throw SyntaxError{"let: expected NAME = VALUE; usage: " + std::string(verb.usage)};
  if (t[1].quoted || !IsScriptName(t[1].text))
    throw SyntaxError{"let: '" + t[1].text + "' is not a name (letters, digits and _, a letter first)"};
  c.text = t[1].text;
  // Exactly five words ending in a Type.name, as in "let open = Door Door.isOpen", read a field of
  // an object. Other lengths, such as "let n = $a + 1" with six words, are taken as one expression
  // from word 3 on.
  if (t.size() == 5 && grammar::IsMember(t[4]) && !t[3].quoted && !t[3].list) {
    c.verb = ScriptVerb::LetField;
    c.path = grammar::Template(t[3]);
    c.member = t[4].text;
    return;
  }
  c.verb = ScriptVerb::Let;
  c.value = grammar::Expression(t, 3, t.size(), "the value");
}

// touch/drag X Y | PATH
void ParsePoint(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  // One argument is an object path and two are coordinates, so the word count alone decides. A
  // path goes to c.path; X and Y go to c.values in that order.
  Arity(t, verb, 1, 2);
  c.verb = verb.name == "touch" ? ScriptVerb::Touch : ScriptVerb::Drag;
  if (t.size() == 2) {
    c.path = grammar::Template(t[1]);
    return;
  }
  for (size_t i = 1; i < 3; ++i) {
    const nlohmann::json v = grammar::Value(t[i]);
    if (!v.is_number()) throw SyntaxError{std::string(verb.name) + ": X and Y are screen pixels, got " + t[i].text};
    c.values.push_back(v);
  }
}

void ParseSpawn(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  Arity(t, verb, 3, 3);
  if (!t[2].Is("at")) throw SyntaxError{"spawn: expected 'at'; usage: " + std::string(verb.usage)};
  c.verb = ScriptVerb::Spawn;
  // The prefab name is stored as written, without the ${...} check that Template makes for the
  // target path below.
  c.path = t[1].text;
  if (t[3].list) {
    const nlohmann::json point = grammar::Value(t[3]);
    if (!point.is_array() || point.size() != 3 ||
        !std::all_of(point.begin(), point.end(), [](auto& v) { return v.is_number(); }))
      throw SyntaxError{"spawn: the point is 3 numbers in metres, [x, y, z]; got " + t[3].text};
    // The whole point is a single entry of values, an array of three numbers. The other form
    // leaves values empty and puts the target path in member.
    c.values.push_back(point);
  } else {
    c.member = grammar::Template(t[3]);
  }
}

void ParseFail(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  // There is no upper limit on words because a condition after "when" may be of any length. "when"
  // with nothing behind it is refused further down by the size test.
  Arity(t, verb, 1, SIZE_MAX);
  if (!t[1].quoted) throw SyntaxError{"fail: the reason goes in quotes; usage: " + std::string(verb.usage)};
  c.text = grammar::Template(t[1]);
  if (t.size() == 2) {
    c.verb = ScriptVerb::Fail;
    return;
  }
  if (!t[2].Is("when") || t.size() < 4) throw SyntaxError{"fail: expected 'when CONDITION' after the reason"};
  c.verb = ScriptVerb::FailWhen;
  c.condition = grammar::Condition(t, 3, t.size());
}

void ParseSetGet(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  const bool set = verb.name == "set";
  // The save form is chosen only when the word count fits: three or more words for set, exactly
  // two for get. Otherwise the line falls through to the object form, so "set save.UserCoins"
  // without a value ends in the missing argument error of Arity.
  if (t.size() >= 2 && IsSaveField(t[1]) && (set ? t.size() >= 3 : t.size() == 2)) {
    c.verb = set ? ScriptVerb::SetSave : ScriptVerb::GetSave;
    c.member = t[1].text.substr(5);
    if (!set) return;
    // set save.UserCoins $coins + 150: the rest of the line is the value.
    if (t.size() == 3) {
      // A single word may be a plain value or an expression, which AddValue decides.
      AddValue(t[2], c);
    } else {
      // Several words are always one expression, with a null in values to keep both lists the same
      // length.
      c.values.emplace_back(nullptr);
      c.expressions.push_back(grammar::Expression(t, 2, t.size(), "the value"));
    }
    return;
  }
  Arity(t, verb, set ? 3 : 2, set ? 3 : 2);
  c.verb = set ? ScriptVerb::Set : ScriptVerb::Get;
  c.path = grammar::Template(t[1]);
  c.member = grammar::Member(t[2], "field");
  if (set) AddValue(t[3], c);
}

// Fills `c` from the words of one line, of which there must be at least one. When it throws, `c`
// may be half filled; Parse then drops it.
void ParseTokens(const Tokens& t, ScriptCommand& c) {
  const VerbInfo* verb = FindVerb(t[0]);
  if (verb == nullptr) throw SyntaxError{"unknown command '" + t[0].text + "'; known commands: " + KnownVerbs()};
  const std::string_view v = verb->name;
  if (v == "load") {
    Arity(t, *verb, 1, 1);
    c.verb = ScriptVerb::Load;
    c.path = t[1].text;
  } else if (v == "step") {
    ParseStep(t, *verb, c);
  } else if (v == "press" || v == "activate" || v == "deactivate") {
    Arity(t, *verb, 1, 1);
    c.verb = v == "press" ? ScriptVerb::Press : v == "activate" ? ScriptVerb::Activate : ScriptVerb::Deactivate;
    c.path = grammar::Template(t[1]);
  } else if (v == "set" || v == "get") {
    ParseSetGet(t, *verb, c);
  } else if (v == "call") {
    Arity(t, *verb, 2, SIZE_MAX);
    c.verb = ScriptVerb::Call;
    c.path = grammar::Template(t[1]);
    c.member = grammar::Member(t[2], "Operation");
    // Operation arguments start at word 3. With none, both lists stay empty, which is allowed.
    for (size_t i = 3; i < t.size(); ++i) AddValue(t[i], c);
  } else if (v == "place") {
    Arity(t, *verb, 2, 2);
    c.verb = ScriptVerb::Place;
    c.path = grammar::Template(t[1]);
    c.member = grammar::Template(t[2]);
  } else if (v == "check" || v == "if") {
    Arity(t, *verb, 1, SIZE_MAX);
    c.verb = v == "check" ? ScriptVerb::Check : ScriptVerb::If;
    c.condition = grammar::Condition(t, 1, t.size());
  } else if (v == "wait") {
    ParseWait(t, *verb, c);
  } else if (v == "timescale") {
    Arity(t, *verb, 1, 1);
    c.verb = ScriptVerb::TimeScale;
    c.number = grammar::Seconds(t[1], "the time scale");
    // The number is read by the same helper as a time in seconds; the upper bound belongs to the
    // time scale alone and is checked here.
    if (c.number > engine::Time::kMaxTimeScale)
      throw SyntaxError{"the time scale must be from 0 to " +
                        std::to_string(static_cast<int>(engine::Time::kMaxTimeScale)) + ", got '" + t[1].text + "'"};
  } else if (v == "back") {
    Arity(t, *verb, 0, 0);
    c.verb = ScriptVerb::Back;
  } else if (v == "focus") {
    Arity(t, *verb, 1, 1);
    if (!t[1].Is("lost") && !t[1].Is("gained"))
      throw SyntaxError{"focus needs lost or gained, got '" + t[1].text + "'"};
    c.verb = ScriptVerb::Focus;
    c.count = t[1].Is("gained") ? 1 : 0;
  } else if (v == "clock") {
    Arity(t, *verb, 1, 2);
    c.verb = ScriptVerb::Clock;
    // count holds either a day or one of the kClock constants, which tell the special forms apart.
    // The word counts matter: "clock next 5" is not the "next" form and goes on to be read as a
    // day.
    if (t.size() == 2 && t[1].Is("system")) {
      c.count = kClockSystem;
    } else if (t.size() == 2 && t[1].Is("next")) {
      c.count = kClockNextDay;
    } else if (t.size() == 3 && t[1].Is("later")) {
      c.count = kClockLater;
      char* end = nullptr;
      // Read with strtod because negative hours are allowed here. The test below refuses a word
      // with no number, trailing characters as in "3h", and infinite or NaN results, including
      // overflow as in "1e999"; "-1.5" passes.
      c.number = std::strtod(t[2].text.c_str(), &end);
      if (end == t[2].text.c_str() || *end != '\0' || !std::isfinite(c.number))
        throw SyntaxError{"clock later needs a number of hours (negative turns the clock back), got '" + t[2].text +
                          "'"};
    } else {
      c.count = grammar::WholeNumber(t[1], "the day");
      // A day without an hour means noon.
      c.number = t.size() == 3 ? grammar::Seconds(t[2], "the hour") : 12.0;
    }
  } else if (v == "seed") {
    Arity(t, *verb, 1, 1);
    c.verb = ScriptVerb::Seed;
    c.count = grammar::WholeNumber(t[1], "the seed");
  } else if (v == "print" && t.size() == 3 && t[1].Is("log") && t[2].quoted) {
    c.verb = ScriptVerb::PrintLog;
    c.text = t[2].text;
  } else if (v == "echo" || v == "print") {
    c.verb = v == "echo" ? ScriptVerb::Echo : ScriptVerb::Print;
    // The words are joined by single spaces. No words at all gives an empty text and is accepted.
    for (size_t i = 1; i < t.size(); ++i) c.text += (i > 1 ? " " : "") + grammar::Template(t[i]);
  } else if (v == "let") {
    ParseLet(t, *verb, c);
  } else if (v == "stage") {
    Arity(t, *verb, 1, 1);
    c.verb = ScriptVerb::Stage;
    c.text = grammar::Template(t[1]);
  } else if (v == "else" || v == "end" || v == "release") {
    Arity(t, *verb, 0, 0);
    c.verb = v == "else" ? ScriptVerb::Else : v == "end" ? ScriptVerb::End : ScriptVerb::Release;
  } else if (v == "fail") {
    ParseFail(t, *verb, c);
  } else if (v == "drive") {
    if (t.size() < 4 || !t[2].Is("along")) throw SyntaxError{"drive: usage: " + std::string(verb->usage)};
    c.verb = ScriptVerb::Drive;
    c.path = grammar::Template(t[1]);
    c.member = grammar::Template(t[3]);
    // Where the search for "until" begins: word 4, or word 6 once "at KMH" has been taken.
    size_t from = 4;
    if (t.size() > 5 && t[4].Is("at") && !t[5].quoted) {
      const double kmh = grammar::Seconds(t[5], "the speed");
      if (!(kmh > 0.0) || kmh > 200.0) throw SyntaxError{"drive: 'at KMH' takes a speed above 0 and up to 200 km/h"};
      c.count = static_cast<std::int64_t>(kmh);
      from = 6;
    }
    UntilWithin(t, from, *verb, c);
  } else if (v == "halt") {
    if (t.size() < 4 || !t[2].Is("within")) throw SyntaxError{"halt: usage: " + std::string(verb->usage)};
    c.verb = ScriptVerb::Halt;
    c.path = grammar::Template(t[1]);
    grammar::TimeLimit(t, 2, c.limit, c.number);
  } else if (v == "ranking") {
    Arity(t, *verb, 1, 3);
    // Arity lets three words through, so this is what refuses a lone "every" or an extra word. The
    // valid lines have two or four words.
    if (t.size() != 2 && !(t.size() == 4 && t[2].Is("every")))
      throw SyntaxError{"ranking: usage: " + std::string(verb->usage)};
    c.verb = ScriptVerb::Ranking;
    c.path = grammar::Template(t[1]);
    if (t.size() == 4) {
      c.number = grammar::Seconds(t[3], "the period");
      // Written as a negated comparison so that a NaN would be refused as well as zero and
      // negative numbers.
      if (!(c.number > 0.0)) throw SyntaxError{"ranking: 'every S' takes a period above 0 seconds"};
    }
  } else if (v == "touch" || v == "drag") {
    ParsePoint(t, *verb, c);
  } else if (v == "spawn") {
    ParseSpawn(t, *verb, c);
  } else if (v == "record") {
    Arity(t, *verb, 1, 1);
    if (!t[1].Is("save") && !t[1].Is("load"))
      throw SyntaxError{"record: expected save or load, got '" + t[1].text + "'"};
    c.verb = t[1].Is("save") ? ScriptVerb::SaveRecord : ScriptVerb::LoadRecord;
  } else {
    // Reached by quit alone, the one verb in the table without a branch above.
    Arity(t, *verb, 0, 0);
    c.verb = ScriptVerb::Quit;
  }
}

// Matches if/else/end and wait each/end: each opener learns where its block ends.
class Blocks {
 public:
  static constexpr size_t kBroken = SIZE_MAX;  // an opener whose own line had an error

  // Blocks are kept as indices, not pointers, because the command list may move in memory while it
  // grows.
  void Open(size_t index) { open_.push_back(index); }
  // A bad `if` or `wait each` line still opens a block, so that its `end` is not reported too.
  void OpenBroken() { open_.push_back(kBroken); }

  // Returns an error text, empty when the line fits.
  std::string Add(Script& script, size_t index) {
    ScriptCommand& c = script.commands[index];
    if (c.verb == ScriptVerb::If || c.verb == ScriptVerb::WaitEach) {
      Open(index);
    } else if (c.verb == ScriptVerb::Else) {
      // The innermost open block must be an if. A second else fails too, since the first one has
      // taken the if's place on the stack.
      if (open_.empty() || (open_.back() != kBroken && script.commands[open_.back()].verb != ScriptVerb::If))
        return "'else' without an 'if'";
      // With if at 0, else at 2 and end at 4, the if gets jump 3, the first command after the
      // else, and the else gets jump 4 when the end is met.
      if (open_.back() != kBroken) script.commands[open_.back()].jump = index + 1;
      open_.back() = index;
    } else if (c.verb == ScriptVerb::End) {
      if (open_.empty()) return "'end' without an 'if' or a 'wait each'";
      const size_t opener = open_.back();
      open_.pop_back();
      // The opener's error is already reported and it has no command to point anywhere, so its end
      // is accepted quietly.
      if (opener == kBroken) return {};
      ScriptCommand& o = script.commands[opener];
      // An if without else skips to its end; an else, a wait each jump there when done.
      o.jump = index;
    }
    return {};
  }

  // Run after the last line, when whatever is still on the stack lacks its end. For an if with an
  // else, the line reported is that of the else. Broken openers are skipped, having been reported
  // already.
  void Unclosed(const Script& script, std::vector<ScriptError>& errors) const {
    for (size_t index : open_) {
      if (index == kBroken) continue;
      const ScriptCommand& c = script.commands[index];
      errors.push_back({script.file, c.line, "this block is never closed with 'end'", c.source});
    }
  }

 private:
  // The open blocks, innermost at the back: indices into script.commands, or kBroken.
  std::vector<size_t> open_;
};

// Judges by the words, because a line that failed to parse has no usable verb in its command.
bool OpensBlock(const Tokens& t) { return t[0].Is("if") || (t[0].Is("wait") && t.size() > 1 && t[1].Is("each")); }

}  // namespace

bool ScriptParser::Parse(std::string_view text, const std::string& file, Script& script,
                         std::vector<ScriptError>& errors) {
  // `errors` may already hold entries from the caller, so the result depends only on those added
  // here. Commands are appended too; `script` is not cleared first.
  const size_t errorsBefore = errors.size();
  script.file = file;
  Blocks blocks;
  int lineNumber = 0;
  size_t start = 0;
  // The test is <= so that text after the last newline, even if empty, counts as a line. For "a\n"
  // the start goes 0, 2, 3: two lines, the second one empty. A missing final newline is covered by
  // the min below.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    TokenizedLine tokens = TokenizeScriptLine(line);
    if (!tokens.error.empty()) {
      errors.push_back({file, lineNumber, tokens.error, tokens.source});
      continue;
    }
    // Lines without words yield no command, but they have been counted, so reported line numbers
    // match the text.
    if (tokens.tokens.empty()) continue;
    ScriptCommand command;
    command.line = lineNumber;
    command.source = tokens.source;
    try {
      ParseTokens(tokens.tokens, command);
    } catch (const SyntaxError& e) {
      errors.push_back({file, lineNumber, e.message, tokens.source});
      if (OpensBlock(tokens.tokens)) blocks.OpenBroken();
      continue;
    }
    // Only lines that parsed are added, so command indices and line numbers differ; `line` in the
    // command keeps the link.
    script.commands.push_back(std::move(command));
    // Runs after the push because Blocks looks the command up by index. A misplaced else or end
    // stays in the list, but its error makes Parse return false.
    if (std::string error = blocks.Add(script, script.commands.size() - 1); !error.empty())
      errors.push_back({file, lineNumber, error, tokens.source});
  }
  blocks.Unclosed(script, errors);
  return errors.size() == errorsBefore;
}

bool ScriptParser::ParseFile(const std::string& path, Script& script, std::vector<ScriptError>& errors) {
  const auto fail = [&](const std::string& reason) {
    errors.push_back({path, 0, reason, ""});
    return false;
  };
  // A folder opens like a file on Linux and reads as empty: it would pass as a script that checks nothing.
  std::error_code ec;
  // The overload with an error code does not throw. If the path cannot be examined it returns
  // false, and opening the file below reports the trouble.
  if (std::filesystem::is_directory(path, ec)) return fail("cannot read the script: it is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(std::string("cannot read the script: ") + std::strerror(errno));
  // Read one byte past the limit, never the whole of it: a device such as /dev/zero never ends.
  std::string text(kMaxFileBytes + 1, '\0');
  // A file shorter than the buffer ends this read with the eof and fail bits set, which is normal
  // here. That is why only bad() is tested and gcount gives the true length.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return fail(std::string("cannot read the script: ") + std::strerror(errno));
  text.resize(static_cast<size_t>(in.gcount()));
  // The extra byte tells the cases apart: 1048576 bytes is just allowed, while 1048577 read means
  // that the file is too long.
  if (text.size() > kMaxFileBytes)
    return fail("the script is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
                " MB; scripts are text files of commands");
  return Parse(text, path, script, errors);
}

}  // namespace app
