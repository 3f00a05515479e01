#pragma once
// What a `check`, `wait until`, `if` or `fail ... when` asks about the running game.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/script/ScriptExpression.h"
#include "app/script/ScriptValue.h"

namespace app {

struct ScriptCondition {
  enum class Kind {
    Field,      // PATH Type.field OP VALUE (the value may be an expression)
    Compare,    // EXPRESSION OP EXPRESSION (save.UserCoins == $before + 150)
    Active,     // active PATH true|false (active in the hierarchy)
    Absent,     // absent PATH (destroyed, or never made)
    Component,  // component PATH Type (the object carries a component of that type)
    Scene,      // scene NAME (the active scene)
    Log,        // log "text" (a log line containing it has been written)
    Error,      // error "text" (an error line containing it has been logged since the run began)
    AnyOf,      // CONDITION or CONDITION ...
    AllOf,      // CONDITION and CONDITION ...
  };
  Kind kind = Kind::Field;
  std::string path;    // Field, Active, Absent, Component: object path (may hold ${...})
  std::string member;  // Field: "Type.field"; Component: the type
  CompareOp op = CompareOp::Equal;
  nlohmann::json value;                // Field: the expected value when it is a plain value; Active: true or false
  ScriptExpression left, right;        // Compare: both sides; Field: the expected value when it is an expression
  std::string text;                    // Scene: the scene's name; Log, Error: the text
  std::vector<ScriptCondition> parts;  // AnyOf, AllOf
  std::string source;                  // the words as written, for Compare and expressions

  static ScriptCondition FieldIs(std::string path, std::string member, CompareOp op, nlohmann::json value);
  static ScriptCondition ActiveIs(std::string path, bool active);
  static ScriptCondition SceneIs(std::string name);
  static ScriptCondition LogHas(std::string text);

  // The condition as a script writes it after "check".
  std::string ToString() const;
};

}  // namespace app
