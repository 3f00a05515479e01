/*
 * Compares script values and turns them into text. Equality is the base of the comparisons: the
 * ordering operators ask it first whether two numbers count as the same, so that "<" and "<="
 * cannot disagree about near-equal values. Lists are handled by recursion, both when comparing and
 * when formatting.
 */
#include "app/script/ScriptValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {
constexpr double kTolerance = 1e-4;

std::string FormatNumber(double v) {
  // Whole numbers print without a fraction, 3.0 as 3. The finite and size tests come before the
  // cast because converting a double that long long cannot hold is undefined.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  // Floats from fields carry noise in the eighth digit; six significant digits read as written.
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}
}  // namespace

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
  if (text == "==") return CompareOp::Equal;
  if (text == "!=") return CompareOp::NotEqual;
  if (text == "<") return CompareOp::Less;
  if (text == ">") return CompareOp::Greater;
  if (text == "<=") return CompareOp::LessEqual;
  if (text == ">=") return CompareOp::GreaterEqual;
  return std::nullopt;
}

const char* CompareOpText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return "==";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::Greater: return ">";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::GreaterEqual: return ">=";
  }
  return "?";
}

bool IsOrdering(CompareOp op) { return op != CompareOp::Equal && op != CompareOp::NotEqual; }

bool ValuesEqual(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number()) {
    const double a = actual.get<double>();
    const double b = expected.get<double>();
    // The scale is at least 1, so the tolerance is absolute near zero and relative above: 0 equals
    // 0.00005, and 1000 equals 1000.05 because 0.05 is below 0.100005.
    return std::fabs(a - b) <= kTolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
  }
  // Recursion applies the tolerance inside nested lists too; lists of different length are
  // unequal.
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (size_t i = 0; i < actual.size(); ++i)
      if (!ValuesEqual(actual[i], expected[i])) return false;
    return true;
  }
  return actual == expected;
}

bool Compare(const nlohmann::json& actual, CompareOp op, const nlohmann::json& expected) {
  if (op == CompareOp::Equal) return ValuesEqual(actual, expected);
  if (op == CompareOp::NotEqual) return !ValuesEqual(actual, expected);
  // Without two numbers no ordering holds, so "<" and ">=" can both be false for the same pair.
  if (!actual.is_number() || !expected.is_number()) return false;
  const double a = actual.get<double>();
  const double b = expected.get<double>();
  // Ordering with a tolerance too: "speed <= 0.1" holds for a float that reads 0.1000001.
  const bool equal = ValuesEqual(actual, expected);
  switch (op) {
    case CompareOp::Less: return a < b && !equal;
    case CompareOp::Greater: return a > b && !equal;
    case CompareOp::LessEqual: return a < b || equal;
    case CompareOp::GreaterEqual: return a > b || equal;
    default: return false;
  }
}

std::string FormatValue(const nlohmann::json& value) {
  if (value.is_number()) return FormatNumber(value.get<double>());
  if (value.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + FormatValue(value[i]);
    return out + "]";
  }
  // Strings come out in quotes with their escapes, which tells "3" from 3.
  return value.dump();
}

}  // namespace app
