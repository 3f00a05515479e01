#pragma once
// Runs the whole app as `busgame` would, in a fresh data folder with the log off, and keeps what
// it printed.

#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace app_test {

struct RunOutput {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline RunOutput RunWith(app::Options options) {
  testing_support::TempFolder data;
  options.dataDir = data.path();
  options.logLevel = engine::LogLevel::Off;
  std::ostringstream out, err;
  RunOutput result;
  result.exitCode = app::RunApp(options, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

}  // namespace app_test
