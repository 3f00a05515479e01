#pragma once
// Runs the whole app as `busgame` would, with the log off, and keeps what it printed: in a fresh
// data folder (RunWith) or in a given one (RunIn, for runs that share a save), and the autoplays.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace app_test {

struct RunOutput {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline RunOutput RunIn(app::Options options, const std::string& dataDir) {
  options.dataDir = dataDir;
  options.logLevel = engine::LogLevel::Off;
  std::ostringstream out, err;
  RunOutput result;
  result.exitCode = app::RunApp(options, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

inline RunOutput RunWith(app::Options options) {
  testing_support::TempFolder data;
  return RunIn(std::move(options), data.path());
}

// The headless autoplay `name` with `seed`, as `busgame --headless --autoplay NAME --seed N`.
inline app::Options AutoplayOptions(const std::string& name, std::uint64_t seed) {
  app::Options options;
  options.headless = true;
  options.autoplay = name;
  options.seed = seed;
  return options;
}

// Every one of `lines` shows in `out`, each after the one before; a failure names `what`, the
// line and the whole output.
inline void ExpectLinesInOrder(const std::string& out, const std::vector<std::string>& lines, const std::string& what) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = out.find(line, at);
    EXPECT_NE(found, std::string::npos) << what << ": missing, or out of order: " << line << "\n" << out;
    if (found != std::string::npos) at = found;
  }
}

}  // namespace app_test
