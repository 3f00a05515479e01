/*
 * Builds the simple kinds of condition and turns a condition back into script text. The factories
 * fill only the members their kind uses, and ToString picks by kind which of them to print,
 * calling itself for the parts of a combined condition.
 */
#include "app/script/ScriptCondition.h"

namespace app {

namespace {
// Paths with spaces are written in quotes.
std::string Word(const std::string& text) {
  // Empty text is quoted too, so it still shows as a word: Main Bus becomes "Main Bus" and nothing
  // becomes "".
  return text.find_first_of(" \t#\"") == std::string::npos && !text.empty() ? text : nlohmann::json(text).dump();
}
}  // namespace

ScriptCondition ScriptCondition::FieldIs(std::string path, std::string member, CompareOp op, nlohmann::json value) {
  ScriptCondition c;
  c.kind = Kind::Field;
  c.path = std::move(path);
  c.member = std::move(member);
  c.op = op;
  c.value = std::move(value);
  return c;
}

ScriptCondition ScriptCondition::ActiveIs(std::string path, bool active) {
  ScriptCondition c;
  c.kind = Kind::Active;
  c.path = std::move(path);
  c.value = active;
  return c;
}

ScriptCondition ScriptCondition::SceneIs(std::string name) {
  ScriptCondition c;
  c.kind = Kind::Scene;
  c.text = std::move(name);
  return c;
}

ScriptCondition ScriptCondition::LogHas(std::string text) {
  ScriptCondition c;
  c.kind = Kind::Log;
  c.text = std::move(text);
  return c;
}

std::string ScriptCondition::ToString() const {
  switch (kind) {
    case Kind::Field:
      // An expected value written as an expression is not in `value`, so the original words take
      // precedence.
      if (!source.empty()) return source;
      return Word(path) + " " + member + " " + CompareOpText(op) + " " + FormatValue(value);
    case Kind::Compare: return source;
    case Kind::Active: return "active " + Word(path) + " " + (value == true ? "true" : "false");
    case Kind::Absent: return "absent " + Word(path);
    case Kind::Component: return "component " + Word(path) + " " + member;
    case Kind::Scene: return "scene " + Word(text);
    case Kind::Log: return "log " + nlohmann::json(text).dump();
    case Kind::Error: return "error " + nlohmann::json(text).dump();
    case Kind::AnyOf:
    case Kind::AllOf: {
      std::string out;
      // The first part gets no joiner, so three parts under AnyOf print as "x or y or z".
      for (const ScriptCondition& part : parts)
        out += (out.empty() ? "" : kind == Kind::AnyOf ? " or " : " and ") + part.ToString();
      return out;
    }
  }
  return "?";
}

}  // namespace app
