#pragma once
// Runs a parsed script line by line over a ScriptContext. Each check prints one line
// ("ok   line 12: check ..."); the first failure prints the file, the line, what was expected and
// what was found, and ends the run; a summary closes it.

#include <iosfwd>

#include "app/script/Script.h"
#include "app/script/ScriptContext.h"

namespace app {

class ScriptRunner {
 public:
  ScriptRunner(ScriptContext& context, std::ostream& out) : context_(context), out_(out) {}

  // The run's exit code: 0 when every command passed (or the run was stopped by its limits or a
  // quit), 1 on the first failed command.
  int Run(const Script& script);

  int checksPassed() const { return passed_; }
  int checksFailed() const { return failed_; }

 private:
  ScriptOutcome Execute(const ScriptCommand& command);
  void ReportFailure(const Script& script, const ScriptCommand& command, const ScriptOutcome& outcome);
  void Summary(const Script& script, const char* verdict);

  ScriptContext& context_;
  std::ostream& out_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace app
