/*
 * Turns the words of a script line into values, expressions, time limits and conditions. Condition
 * splits at "or" and then at "and", and Single recognises one check by its first words and their
 * number. Literals are converted at once, while whatever looks like an expression is parsed now
 * and kept for later evaluation. ScriptExpression returns its errors as texts; here they are
 * rethrown as ScriptSyntaxError, so callers get either a finished result or an exception.
 */
#include "app/script/ScriptGrammar.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace app::grammar {

namespace {

// A bare number: integers stay integers (int fields refuse 3.0).
std::optional<nlohmann::json> Number(const std::string& text) {
  // Empty text has to go first, since strtoll would stop at its end and pass it off as 0. The
  // letters rule out hexadecimal forms, which strtod would accept.
  if (text.empty() || text.find_first_of("xXpP") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long whole = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be used up. "3.0" stops at the dot and a number too long for long long
  // sets errno; both go on to strtod and become reals.
  if (*end == '\0' && errno == 0) return nlohmann::json(whole);
  const double real = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan", and turns an overflow such as 1e999 into infinity; isfinite
  // refuses them.
  if (*end == '\0' && std::isfinite(real)) return nlohmann::json(real);
  return std::nullopt;
}

// The words t[begin, end) split at each bare `word`; one part when there is none.
std::vector<std::pair<size_t, size_t>> SplitAt(const Tokens& t, size_t begin, size_t end, std::string_view word) {
  std::vector<std::pair<size_t, size_t>> parts;
  size_t from = begin;
  for (size_t i = begin; i < end; ++i)
    if (t[i].Is(word)) {
      parts.emplace_back(from, i);
      from = i + 1;
    }
  // The last part is added even when empty. For words 0 to 6 with the separator at 3 the parts are
  // [0, 3) and [4, 7). A separator at either end leaves an empty part, which Single rejects.
  parts.emplace_back(from, end);
  return parts;
}

// The words are PATH, Type.field, the operator and then the value. Single has checked that there
// are at least four, so w[3] exists.
ScriptCondition FieldCondition(const Tokens& t, size_t begin, size_t end, CompareOp op) {
  const ScriptToken* w = t.data() + begin;
  ScriptCondition c = ScriptCondition::FieldIs(Template(w[0]), Member(w[1], "field"), op, nullptr);
  // A lone literal is converted now. Several words, or one that looks like an expression, are
  // stored in `right` instead, and `value` stays null.
  if (end - begin == 4 && !LooksLikeExpression(w[3])) {
    c.value = Value(w[3]);
    // An ordering against a literal that is no number is refused while reading. For an expression
    // the type is not known yet.
    if (IsOrdering(op) && !c.value.is_number())
      throw ScriptSyntaxError{std::string("'") + CompareOpText(op) + "' compares numbers, got " + w[3].text};
    return c;
  }
  c.right = Expression(t, begin + 3, end, "the value");
  for (size_t i = begin; i < end; ++i) c.source += (i > begin ? " " : "") + t[i].text;
  return c;
}

// The order of the tests decides the meaning: keyword checks first, then a field comparison, then
// two expressions. Keyword forms also depend on the number of words, so a wrong count falls
// through to the later tests.
ScriptCondition Single(const Tokens& t, size_t begin, size_t end) {
  const size_t n = end - begin;
  const ScriptToken* w = t.data() + begin;
  if (n == 3 && w[0].Is("active")) {
    if (!w[2].Is("true") && !w[2].Is("false"))
      throw ScriptSyntaxError{"active needs true or false, got '" + w[2].text + "'"};
    return ScriptCondition::ActiveIs(Template(w[1]), w[2].Is("true"));
  }
  if (n == 2 && w[0].Is("absent")) {
    ScriptCondition c;
    c.kind = ScriptCondition::Kind::Absent;
    c.path = Template(w[1]);
    return c;
  }
  if (n == 3 && w[0].Is("component")) {
    ScriptCondition c;
    c.kind = ScriptCondition::Kind::Component;
    c.path = Template(w[1]);
    c.member = w[2].text;
    return c;
  }
  if (n == 2 && w[0].Is("scene")) return ScriptCondition::SceneIs(w[1].text);
  if (n == 2 && w[0].Is("log")) return ScriptCondition::LogHas(w[1].text);
  if (n == 2 && w[0].Is("error")) {
    ScriptCondition c = ScriptCondition::LogHas(w[1].text);
    c.kind = ScriptCondition::Kind::Error;
    return c;
  }
  // A Type.field as second word settles the form: a bad operator after it is then an error, and
  // the expression form is not tried.
  if (n >= 4 && IsMember(w[1])) {
    const auto op = ParseCompareOp(w[2].text);
    if (!op || w[2].quoted)
      throw ScriptSyntaxError{"unknown comparison '" + w[2].text + "'; use ==, !=, <, >, <= or >="};
    return FieldCondition(t, begin, end, *op);
  }
  // The bounds leave at least one word on both sides. The first operator splits the check; in `$a
  // < $b < $c` the second falls into the right side, where the lexer refuses '<'.
  for (size_t i = begin + 1; i + 1 < end; ++i) {
    const auto op = t[i].quoted ? std::nullopt : ParseCompareOp(t[i].text);
    if (!op) continue;
    ScriptCondition c;
    c.kind = ScriptCondition::Kind::Compare;
    c.op = *op;
    c.left = Expression(t, begin, i, "the left side");
    c.right = Expression(t, i + 1, end, "the right side");
    for (size_t k = begin; k < end; ++k) c.source += (k > begin ? " " : "") + t[k].text;
    return c;
  }
  throw ScriptSyntaxError{
      "bad check; expected PATH Type.field OP VALUE, EXPRESSION OP EXPRESSION, active PATH true|false, absent PATH, "
      "component PATH Type, scene NAME, log \"text\" or error \"text\""};
}

}  // namespace

nlohmann::json Value(const ScriptToken& token) {
  // Quotes win over the look of the text: "true" and "3" in quotes stay texts.
  if (token.quoted) return token.text;
  if (token.list) {
    // With exceptions off, a malformed list comes back as a discarded value and gets a message in
    // the script's own terms.
    auto parsed = nlohmann::json::parse(token.text, nullptr, false);
    if (parsed.is_discarded())
      throw ScriptSyntaxError{"bad list " + token.text + " (lists are written like [1, 2.5, \"a\"])"};
    return parsed;
  }
  if (token.text == "true") return true;
  if (token.text == "false") return false;
  if (token.text == "null") return nullptr;
  if (auto n = Number(token.text)) return *n;
  throw ScriptSyntaxError{"bad value '" + token.text + "' (text needs quotes: \"" + token.text + "\")"};
}

// Decides between Value and Expression for a single word. Something like -5 or 2.5 is a literal,
// while $x, save.UserCoins and floor(2.5) need evaluating. In a list, "save." may stand anywhere,
// since its items are not separate words.
bool LooksLikeExpression(const ScriptToken& token) {
  if (token.quoted) return false;
  const std::string& s = token.text;
  if (token.list) return s.find('$') != std::string::npos || s.find("save.") != std::string::npos;
  return s.find('$') != std::string::npos || s.rfind("save.", 0) == 0 || s.find('(') != std::string::npos;
}

// Exactly one dot, with text on both sides. "Text.text" qualifies; 2.5 is kept out by its digit
// and save.UserCoins by its prefix, so both remain free for expressions.
bool IsMember(const ScriptToken& token) {
  const size_t dot = token.text.find('.');
  return !token.list && !token.quoted && dot != std::string::npos && dot > 0 && dot + 1 < token.text.size() &&
         token.text.find('.', dot + 1) == std::string::npos && token.text.find_first_of(" \t$") == std::string::npos &&
         token.text.rfind("save.", 0) != 0 && !std::isdigit(static_cast<unsigned char>(token.text[0]));
}

std::string Member(const ScriptToken& token, std::string_view what) {
  if (!IsMember(token)) throw ScriptSyntaxError{"expected Type." + std::string(what) + ", got '" + token.text + "'"};
  return token.text;
}

std::int64_t WholeNumber(const ScriptToken& token, std::string_view what) {
  auto n = token.quoted || token.list ? std::nullopt : Number(token.text);
  // Number makes 3.0 a real, so it is refused here although its value is whole.
  if (!n || !n->is_number_integer() || n->get<std::int64_t>() < 0)
    throw ScriptSyntaxError{std::string(what) + " must be a whole number >= 0, got '" + token.text + "'"};
  return n->get<std::int64_t>();
}

double Seconds(const ScriptToken& token, std::string_view what) {
  auto n = token.quoted || token.list ? std::nullopt : Number(token.text);
  if (!n || n->get<double>() < 0.0)
    throw ScriptSyntaxError{std::string(what) + " must be a number >= 0, got '" + token.text + "'"};
  return n->get<double>();
}

bool IsSecondsUnit(const ScriptToken& t) { return t.Is("s") || t.Is("second") || t.Is("seconds"); }
bool IsFramesUnit(const ScriptToken& t) { return t.Is("frame") || t.Is("frames"); }

// Returns the text unchanged, with its ${...} still to be filled in; just the syntax is checked.
std::string Template(const ScriptToken& token) {
  if (std::string error = ScriptExpression::CheckTemplate(token.text); !error.empty())
    throw ScriptSyntaxError{"bad ${...} in '" + token.text + "': " + error};
  return token.text;
}

ScriptExpression Expression(const Tokens& t, size_t begin, size_t end, std::string_view what) {
  ScriptExpression expression;
  if (begin >= end) throw ScriptSyntaxError{std::string(what) + " is missing"};
  if (std::string error = ScriptExpression::Parse(t, begin, end, expression); !error.empty())
    throw ScriptSyntaxError{"bad expression for " + std::string(what) + ": " + error};
  return expression;
}

// Splitting at "or" first makes "and" bind tighter: a and b or c means (a and b) or c. Parts of an
// "or" come back through here, so each may start with its own "check"; parts of an "and" go
// straight to Single and may not.
ScriptCondition Condition(const Tokens& t, size_t begin, size_t end) {
  if (begin < end && t[begin].Is("check")) ++begin;  // "wait until check ..." reads as well
  const auto anyOf = SplitAt(t, begin, end, "or");
  if (anyOf.size() > 1) {
    ScriptCondition c;
    c.kind = ScriptCondition::Kind::AnyOf;
    for (const auto& [from, to] : anyOf) c.parts.push_back(Condition(t, from, to));
    return c;
  }
  const auto allOf = SplitAt(t, begin, end, "and");
  if (allOf.size() > 1) {
    ScriptCondition c;
    c.kind = ScriptCondition::Kind::AllOf;
    for (const auto& [from, to] : allOf) c.parts.push_back(Single(t, from, to));
    return c;
  }
  return Single(t, begin, end);
}

// `within` is the index of that word in `t`. `seconds` is set for a literal alone; an expression
// fills `limit` and leaves `seconds` as the caller had it.
void TimeLimit(const Tokens& t, size_t within, ScriptExpression& limit, double& seconds) {
  size_t end = t.size();
  // The unit is dropped only if a word stands before it. "within 5 s" keeps the 5, while in
  // "within s" the s stays and is refused as a number.
  if (end > within + 2 && IsSecondsUnit(t.back())) --end;
  if (end == within + 1) throw ScriptSyntaxError{"expected a number of seconds after 'within'"};
  if (end == within + 2 && !LooksLikeExpression(t[within + 1])) {
    seconds = Seconds(t[within + 1], "the time limit");
    ScriptExpression::ParseText(t[within + 1].text, limit);
    return;
  }
  limit = Expression(t, within + 1, end, "the time limit");
}

// Returns 0 for "not found", so a match at index 0 looks the same; start from 1 or later to tell
// them apart. The test runs before the decrement, so `from` itself is visited and the unsigned
// index does not wrap.
size_t FindLast(const Tokens& t, size_t from, std::string_view word) {
  for (size_t i = t.size(); i-- > from;)
    if (t[i].Is(word)) return i;
  return 0;
}

// As in FindLast, 0 stands for "not found".
size_t FindFirst(const Tokens& t, size_t from, std::string_view word) {
  for (size_t i = from; i < t.size(); ++i)
    if (t[i].Is(word)) return i;
  return 0;
}

}  // namespace app::grammar
