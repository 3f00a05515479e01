#pragma once
// Values in scripts are JSON-like: numbers, true/false, null, "strings" and [lists]. Numbers
// compare with a small tolerance, because fields are floats and scripts are written in decimals.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

// "==" -> Equal ...; nullopt for anything else.
std::optional<CompareOp> ParseCompareOp(std::string_view text);
const char* CompareOpText(CompareOp op);
bool IsOrdering(CompareOp op);

// Numbers within 1e-4 (relative to the larger one above 1) are equal; lists compare element by element.
bool ValuesEqual(const nlohmann::json& actual, const nlohmann::json& expected);
// Whether `actual op expected` holds; ordering needs two numbers.
bool Compare(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected);

// A value as a script would write it: 3, 0.5, true, "text", [1, 2, 3].
std::string FormatValue(const nlohmann::json& value);

}  // namespace app
