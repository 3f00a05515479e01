#pragma once
// Runs a parsed script line by line over a ScriptContext. In the check style (`--script`) each
// check prints one line ("ok   line 12: check ..."); the first failure prints the file, the line,
// what was expected and what was found, and ends the run; a summary closes it. In the timeline
// style (`--autoplay`) only the script's own print lines show, and a failure is kept as one
// reason naming the stage it happened in, for the caller to report.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "app/script/Script.h"
#include "app/script/ScriptContext.h"

namespace app {

class ScriptRunner {
 public:
  enum class Style { Checks, Timeline };

  // The failure that ended a run.
  struct Failure {
    std::string stage;     // the last `stage` before it; empty when the script named none
    int line = 0;          // the line of the command that failed
    std::string reason;    // what went wrong, in one line
    bool stopped = false;  // the run's limits or a quit ended it, not a command
  };

  ScriptRunner(ScriptContext& context, std::ostream& out, Style style = Style::Checks);

  // The run's exit code: 0 when every command passed, 1 on the first failed command. A run
  // stopped by its limits or a quit is 0 in the check style (that is what was asked) and 1 in the
  // timeline style (the autoplay did not reach its end).
  int Run(const Script& script);

  int checksPassed() const { return passed_; }
  int checksFailed() const { return failed_; }
  const Failure& failure() const { return failure_; }

 private:
  // Runs commands [begin, end); the first failure is returned and recorded.
  ScriptOutcome RunRange(std::size_t begin, std::size_t end);
  // Runs the command at `index`; `next` is where the run goes on.
  ScriptOutcome Execute(std::size_t index, std::size_t& next);
  ScriptOutcome ExecuteBasic(const ScriptCommand& c);
  ScriptOutcome ExecuteFlow(const ScriptCommand& c, std::size_t index, std::size_t& next);
  ScriptOutcome ExecuteWorld(const ScriptCommand& c);
  ScriptOutcome WaitEach(const ScriptCommand& c, std::size_t index);
  // The text, path or value of a command with its ${...} filled in.
  ScriptOutcome Expand(const std::string& text, std::string& out) const;
  ScriptOutcome Limit(const ScriptCommand& c, double& seconds) const;
  ScriptOutcome Values(const ScriptCommand& c, std::vector<nlohmann::json>& values) const;
  void Record(const ScriptCommand& c, const ScriptOutcome& outcome);
  void ReportFailure(const ScriptCommand& command, const ScriptOutcome& outcome);
  void Summary(const char* verdict);

  ScriptContext& context_;
  std::ostream& out_;
  Style style_;
  const Script* script_ = nullptr;
  std::string stage_;
  Failure failure_;
  bool recorded_ = false;
  bool quit_ = false;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace app
