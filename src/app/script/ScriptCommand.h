#pragma once
// One parsed line of a script (docs/scripting.md).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "app/script/ScriptCondition.h"
#include "app/script/ScriptExpression.h"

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
  Let,          // let NAME = EXPRESSION
  LetField,     // let NAME = PATH Type.field
  Print,        // print TEXT (a timeline line stamped with game time)
  PrintLog,     // print log "TEXT" (from here on, every log line containing TEXT on the timeline)
  Stage,        // stage "NAME" (what a failure from here on is reported as)
  If,           // if CONDITION ... [else ...] end
  Else,         // else
  End,          // end (of an if or a wait each)
  Fail,         // fail "TEXT"
  FailWhen,     // fail "TEXT" when CONDITION
  WaitEach,     // wait each NAME in EXPRESSION until CONDITION within S ... end
  Drive,        // drive BUS along ROUTE [at KMH] until CONDITION within S
  Halt,         // halt BUS within S
  Ranking,      // ranking PATH [every S]
  Touch,        // touch X Y | touch PATH
  Drag,         // drag X Y | drag PATH
  Release,      // release
  Spawn,        // spawn PREFAB at [X, Y, Z] | spawn PREFAB at PATH
  SetSave,      // set save.FIELD VALUE
  GetSave,      // get save.FIELD
  SaveRecord,   // record save
  LoadRecord,   // record load
  Back,         // back (the back key)
  Focus,        // focus lost | focus gained
  Clock,        // clock DAY [HOUR] | clock next | clock later HOURS | clock system
};

// Clock's count for its forms other than a day.
inline constexpr std::int64_t kClockSystem = -1, kClockNextDay = -2, kClockLater = -3;

struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::Echo;
  int line = 0;                        // 1-based line in the script file
  std::string source;                  // the line as written, without its comment
  std::string path;                    // object path (may hold ${...}); the scene for Load; the prefab for Spawn
  std::string member;                  // "Type.field" or "Type.Operation"; the trigger path for Place; the
                                       // route for Drive; the field for SetSave/GetSave
  std::vector<nlohmann::json> values;  // Set: the value; Call: the arguments; Touch/Drag/Spawn: the point
  // Set, Call: a value written as an expression ($count, save.UserCoins) in place of values[i]; empty
  // where the plain value stands.
  std::vector<ScriptExpression> expressions;
  std::int64_t count = 0;     // Step: frames; Seed: the seed; Drive: km/h between the town stretches (0: usual)
  double number = 0.0;        // StepSeconds, WaitUntil: seconds; TimeScale: the scale
  ScriptExpression limit;     // WaitUntil, WaitEach, Drive: the time limit in seconds of game time
  ScriptExpression value;     // Let: the value; WaitEach: the list
  ScriptCondition condition;  // Check, WaitUntil, If, FailWhen, WaitEach, Drive
  std::string text;           // Echo, Print, PrintLog, Fail, FailWhen, Stage: the text; Let, WaitEach: the variable
  size_t jump = 0;            // If: the command after its else (or its end); Else, WaitEach: its end
};

}  // namespace app
