#pragma once
// What a `check` or `wait until` asks about the running game.

#include <nlohmann/json.hpp>

#include <string>

#include "app/script/ScriptValue.h"

namespace app {

struct ScriptCondition {
  enum class Kind {
    Field,   // PATH Type.field OP VALUE
    Active,  // active PATH true|false (active in the hierarchy)
    Scene,   // scene NAME (the active scene)
    Log,     // log "text" (a log line containing it has been written)
  };
  Kind kind = Kind::Field;
  std::string path;    // Field, Active: object path
  std::string member;  // Field: "Type.field"
  CompareOp op = CompareOp::Equal;
  nlohmann::json value;  // Field: the expected value; Active: true or false
  std::string text;      // Scene: the scene's name; Log: the text

  static ScriptCondition FieldIs(std::string path, std::string member, CompareOp op, nlohmann::json value);
  static ScriptCondition ActiveIs(std::string path, bool active);
  static ScriptCondition SceneIs(std::string name);
  static ScriptCondition LogHas(std::string text);

  // The condition as a script writes it after "check".
  std::string ToString() const;
};

}  // namespace app
