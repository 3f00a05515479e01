#pragma once
// One parsed line of a script (docs/scripting.md).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "app/script/ScriptCondition.h"

namespace app {

enum class ScriptVerb {
  Load,         // load SCENE
  Step,         // step N [frames]
  StepSeconds,  // step S seconds
  Press,        // press PATH
  Set,          // set PATH Type.field VALUE
  Get,          // get PATH Type.field
  Call,         // call PATH Type.Operation ARGS...
  Activate,     // activate PATH
  Deactivate,   // deactivate PATH
  Place,        // place PATH TRIGGER_PATH
  Check,        // check CONDITION
  WaitUntil,    // wait until CONDITION within S
  TimeScale,    // timescale X
  Seed,         // seed N
  Echo,         // echo TEXT
  Quit,         // quit
};

struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::Echo;
  int line = 0;                        // 1-based line in the script file
  std::string source;                  // the line as written, without its comment
  std::string path;                    // object path; the scene for Load
  std::string member;                  // "Type.field" or "Type.Operation"; the trigger path for Place
  std::vector<nlohmann::json> values;  // Set: the value; Call: the arguments
  std::int64_t count = 0;              // Step: frames; Seed: the seed
  double number = 0.0;                 // StepSeconds, WaitUntil: seconds; TimeScale: the scale
  ScriptCondition condition;           // Check, WaitUntil
  std::string text;                    // Echo
};

}  // namespace app
