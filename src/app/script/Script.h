#pragma once
// A parsed script: its commands in file order.

#include <string>
#include <vector>

#include "app/script/ScriptCommand.h"

namespace app {

struct Script {
  std::string file;  // as named on the command line, for messages
  std::vector<ScriptCommand> commands;
};

}  // namespace app
