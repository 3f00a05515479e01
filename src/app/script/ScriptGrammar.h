#pragma once
// The pieces a script line is made of, for ScriptParser: values, members, numbers, conditions and
// expressions read from the words of one line. Each throws ScriptSyntaxError with the reason.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptCondition.h"
#include "app/script/ScriptExpression.h"
#include "app/script/ScriptToken.h"

namespace app {

// Thrown while a line is parsed; becomes that line's ScriptError.
struct ScriptSyntaxError {
  std::string message;
};

namespace grammar {

using Tokens = std::vector<ScriptToken>;

// A plain value: number, true/false/null, "text", [list].
nlohmann::json Value(const ScriptToken& token);
// Whether the word is written as an expression ($name, ${...}, save.FIELD, (...), a function).
bool LooksLikeExpression(const ScriptToken& token);
// "Type.name", else an error naming `what` (field, Operation).
std::string Member(const ScriptToken& token, std::string_view what);
bool IsMember(const ScriptToken& token);
std::int64_t WholeNumber(const ScriptToken& token, std::string_view what);
double Seconds(const ScriptToken& token, std::string_view what);
bool IsSecondsUnit(const ScriptToken& t);
bool IsFramesUnit(const ScriptToken& t);
// A word that names an object or a text and may hold ${...}: checked here, expanded when it runs.
std::string Template(const ScriptToken& token);
// The words [begin, end) as one expression.
ScriptExpression Expression(const Tokens& t, size_t begin, size_t end, std::string_view what);
// The words [begin, end) as a condition (after "check", "until", "if" or "when").
ScriptCondition Condition(const Tokens& t, size_t begin, size_t end);
// The time limit after the last "within" of t[from, end): a number of seconds or an expression,
// with an optional unit. `limit` is set; `seconds` too when it is a plain number.
void TimeLimit(const Tokens& t, size_t within, ScriptExpression& limit, double& seconds);
// The index of the last bare `word` in t[from, end), 0 when there is none.
size_t FindLast(const Tokens& t, size_t from, std::string_view word);
size_t FindFirst(const Tokens& t, size_t from, std::string_view word);

}  // namespace grammar
}  // namespace app
