#include "app/script/ScriptParser.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/script/ScriptToken.h"

namespace app {

namespace {

using Tokens = std::vector<ScriptToken>;

// Thrown while a line is parsed; becomes that line's ScriptError.
struct SyntaxError {
  std::string message;
};

struct VerbInfo {
  std::string_view name;
  std::string_view usage;
};

constexpr VerbInfo kVerbs[] = {
    {"load", "load SCENE"},
    {"step", "step N [frames] | step S seconds"},
    {"press", "press PATH"},
    {"set", "set PATH Type.field VALUE"},
    {"get", "get PATH Type.field"},
    {"call", "call PATH Type.Operation [ARGS...]"},
    {"activate", "activate PATH"},
    {"deactivate", "deactivate PATH"},
    {"place", "place PATH TRIGGER_PATH"},
    {"check", "check PATH Type.field OP VALUE | check active PATH true|false | check scene NAME | check log \"text\""},
    {"wait", "wait until CONDITION within S"},
    {"timescale", "timescale X"},
    {"seed", "seed N"},
    {"echo", "echo TEXT"},
    {"quit", "quit"},
};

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
  const size_t n = t.size() - 1;
  if (n < min) throw SyntaxError{std::string(verb.name) + ": missing argument; usage: " + std::string(verb.usage)};
  if (n > max) throw SyntaxError{std::string(verb.name) + ": too many arguments; usage: " + std::string(verb.usage)};
}

// A bare number: integers stay integers (int fields refuse 3.0).
std::optional<nlohmann::json> Number(const std::string& text) {
  if (text.empty() || text.find_first_of("xXpP") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long whole = std::strtoll(text.c_str(), &end, 10);
  if (*end == '\0' && errno == 0) return nlohmann::json(whole);
  const double real = std::strtod(text.c_str(), &end);
  if (*end == '\0' && std::isfinite(real)) return nlohmann::json(real);
  return std::nullopt;
}

nlohmann::json Value(const ScriptToken& token) {
  if (token.quoted) return token.text;
  if (token.list) {
    auto parsed = nlohmann::json::parse(token.text, nullptr, false);
    if (parsed.is_discarded())
      throw SyntaxError{"bad list " + token.text + " (lists are written like [1, 2.5, \"a\"])"};
    return parsed;
  }
  if (token.text == "true") return true;
  if (token.text == "false") return false;
  if (token.text == "null") return nullptr;
  if (auto n = Number(token.text)) return *n;
  throw SyntaxError{"bad value '" + token.text + "' (text needs quotes: \"" + token.text + "\")"};
}

std::string Member(const ScriptToken& token, std::string_view what) {
  const size_t dot = token.text.find('.');
  const bool ok = !token.list && dot != std::string::npos && dot > 0 && dot + 1 < token.text.size() &&
                  token.text.find('.', dot + 1) == std::string::npos &&
                  token.text.find_first_of(" \t") == std::string::npos;
  if (!ok) throw SyntaxError{"expected Type." + std::string(what) + ", got '" + token.text + "'"};
  return token.text;
}

std::int64_t WholeNumber(const ScriptToken& token, std::string_view what) {
  auto n = token.quoted || token.list ? std::nullopt : Number(token.text);
  if (!n || !n->is_number_integer() || n->get<std::int64_t>() < 0)
    throw SyntaxError{std::string(what) + " must be a whole number >= 0, got '" + token.text + "'"};
  return n->get<std::int64_t>();
}

double Seconds(const ScriptToken& token, std::string_view what) {
  auto n = token.quoted || token.list ? std::nullopt : Number(token.text);
  if (!n || n->get<double>() < 0.0)
    throw SyntaxError{std::string(what) + " must be a number >= 0, got '" + token.text + "'"};
  return n->get<double>();
}

bool IsSecondsUnit(const ScriptToken& t) { return t.Is("s") || t.Is("second") || t.Is("seconds"); }
bool IsFramesUnit(const ScriptToken& t) { return t.Is("frame") || t.Is("frames"); }

// The words of a condition, t[begin, end).
ScriptCondition Condition(const Tokens& t, size_t begin, size_t end) {
  if (begin < end && t[begin].Is("check")) ++begin;  // "wait until check ..." reads as well
  const size_t n = end - begin;
  const ScriptToken* w = t.data() + begin;
  if (n == 4 && w[1].text.find('.') != std::string::npos && !w[1].quoted) {
    const auto op = ParseCompareOp(w[2].text);
    if (!op || w[2].quoted) throw SyntaxError{"unknown comparison '" + w[2].text + "'; use ==, !=, <, >, <= or >="};
    nlohmann::json value = Value(w[3]);
    if (IsOrdering(*op) && !value.is_number())
      throw SyntaxError{std::string("'") + CompareOpText(*op) + "' compares numbers, got " + w[3].text};
    return ScriptCondition::FieldIs(w[0].text, Member(w[1], "field"), *op, std::move(value));
  }
  if (n == 3 && w[0].Is("active")) {
    if (!w[2].Is("true") && !w[2].Is("false")) throw SyntaxError{"active needs true or false, got '" + w[2].text + "'"};
    return ScriptCondition::ActiveIs(w[1].text, w[2].Is("true"));
  }
  if (n == 2 && w[0].Is("scene")) return ScriptCondition::SceneIs(w[1].text);
  if (n == 2 && w[0].Is("log")) return ScriptCondition::LogHas(w[1].text);
  throw SyntaxError{"bad check; expected PATH Type.field OP VALUE, active PATH true|false, scene NAME or log \"text\""};
}

void ParseStep(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  Arity(t, verb, 1, 2);
  if (t.size() == 3 && IsSecondsUnit(t[2])) {
    c.verb = ScriptVerb::StepSeconds;
    c.number = Seconds(t[1], "seconds");
    return;
  }
  if (t.size() == 3 && !IsFramesUnit(t[2]))
    throw SyntaxError{"step: unknown unit '" + t[2].text + "'; use frames or seconds"};
  if (t.size() == 2 && Number(t[1].text) && !Number(t[1].text)->is_number_integer())
    throw SyntaxError{"step: frames are whole numbers; for game time write 'step " + t[1].text + " seconds'"};
  c.verb = ScriptVerb::Step;
  c.count = WholeNumber(t[1], "frames");
}

void ParseWait(const Tokens& t, const VerbInfo& verb, ScriptCommand& c) {
  if (t.size() < 2 || !t[1].Is("until")) throw SyntaxError{"wait: expected 'until'; usage: " + std::string(verb.usage)};
  size_t within = 0;
  for (size_t i = t.size(); i-- > 2;)
    if (t[i].Is("within")) {
      within = i;
      break;
    }
  if (within == 0) throw SyntaxError{"wait: 'within S' is missing; usage: " + std::string(verb.usage)};
  const size_t after = t.size() - within - 1;
  if (after == 0 || after > 2 || (after == 2 && !IsSecondsUnit(t.back())))
    throw SyntaxError{"wait: expected a number of seconds after 'within'"};
  c.verb = ScriptVerb::WaitUntil;
  c.condition = Condition(t, 2, within);
  c.number = Seconds(t[within + 1], "the time limit");
}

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
    c.path = t[1].text;
  } else if (v == "set") {
    Arity(t, *verb, 3, 3);
    c.verb = ScriptVerb::Set;
    c.path = t[1].text;
    c.member = Member(t[2], "field");
    c.values.push_back(Value(t[3]));
  } else if (v == "get") {
    Arity(t, *verb, 2, 2);
    c.verb = ScriptVerb::Get;
    c.path = t[1].text;
    c.member = Member(t[2], "field");
  } else if (v == "call") {
    Arity(t, *verb, 2, SIZE_MAX);
    c.verb = ScriptVerb::Call;
    c.path = t[1].text;
    c.member = Member(t[2], "Operation");
    for (size_t i = 3; i < t.size(); ++i) c.values.push_back(Value(t[i]));
  } else if (v == "place") {
    Arity(t, *verb, 2, 2);
    c.verb = ScriptVerb::Place;
    c.path = t[1].text;
    c.member = t[2].text;
  } else if (v == "check") {
    Arity(t, *verb, 1, SIZE_MAX);
    c.verb = ScriptVerb::Check;
    c.condition = Condition(t, 1, t.size());
  } else if (v == "wait") {
    ParseWait(t, *verb, c);
  } else if (v == "timescale") {
    Arity(t, *verb, 1, 1);
    c.verb = ScriptVerb::TimeScale;
    c.number = Seconds(t[1], "the time scale");
  } else if (v == "seed") {
    Arity(t, *verb, 1, 1);
    c.verb = ScriptVerb::Seed;
    c.count = WholeNumber(t[1], "the seed");
  } else if (v == "echo") {
    c.verb = ScriptVerb::Echo;
    for (size_t i = 1; i < t.size(); ++i) c.text += (i > 1 ? " " : "") + t[i].text;
  } else {
    Arity(t, *verb, 0, 0);
    c.verb = ScriptVerb::Quit;
  }
}

}  // namespace

bool ScriptParser::Parse(std::string_view text, const std::string& file, Script& script,
                         std::vector<ScriptError>& errors) {
  const size_t errorsBefore = errors.size();
  script.file = file;
  int lineNumber = 0;
  size_t start = 0;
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
    if (tokens.tokens.empty()) continue;
    ScriptCommand command;
    command.line = lineNumber;
    command.source = tokens.source;
    try {
      ParseTokens(tokens.tokens, command);
      script.commands.push_back(std::move(command));
    } catch (const SyntaxError& e) {
      errors.push_back({file, lineNumber, e.message, tokens.source});
    }
  }
  return errors.size() == errorsBefore;
}

bool ScriptParser::ParseFile(const std::string& path, Script& script, std::vector<ScriptError>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back({path, 0, std::string("cannot read the script: ") + std::strerror(errno), ""});
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, script, errors);
}

}  // namespace app
