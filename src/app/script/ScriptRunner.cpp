/*
 * Runs a parsed Script against a ScriptContext and reports how it went. Run walks the command list
 * through RunRange, and Execute hands each command to one of three groups and learns which index
 * comes next, which is how blocks jump. The first outcome that is not ok ends the run: Record
 * keeps it in failure_ and the outcome travels back up to Run, which turns it into an exit code.
 * The Checks style also writes a line per check and a summary.
 */
#include "app/script/ScriptRunner.h"

#include <ostream>

#include "app/script/ScriptValue.h"

namespace app {

namespace {

// The verbs that count towards the passed and failed totals. Other commands can still fail and end
// the run without being counted.
bool IsCheck(ScriptVerb verb) { return verb == ScriptVerb::Check || verb == ScriptVerb::WaitUntil; }

// One line saying what went wrong, for the timeline style.
std::string Reason(const Script& script, const ScriptCommand& c, const ScriptOutcome& outcome) {
  // The script's own fail text stands alone, without command or place.
  if (c.verb == ScriptVerb::Fail || outcome.guarded) return outcome.message;
  std::string reason = c.source + ": ";
  // A failed comparison reads like "check $n == 3: expected 3, found 2 (a.txt:7)"; other failures
  // give just the message between source and place.
  if (!outcome.expected.empty() || !outcome.actual.empty()) {
    reason += "expected " + outcome.expected + ", found " + outcome.actual;
    if (!outcome.message.empty()) reason += "; " + outcome.message;
  } else {
    reason += outcome.message;
  }
  return reason + " (" + script.file + ":" + std::to_string(c.line) + ")";
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptContext& context, std::ostream& out, Style style)
    : context_(context), out_(out), style_(style) {
  // Gives the context the same stream, so that its output and the runner's lines share one place.
  context_.SetOutput(out);
}

ScriptOutcome ScriptRunner::Expand(const std::string& text, std::string& out) const {
  const std::string error = context_.Expand(text, out);
  return error.empty() ? ScriptOutcome::Ok() : ScriptOutcome::Fail(error);
}

// Evaluated when the command runs, so a limit may use variables. `seconds` is written only on
// success, and 0 is a valid limit.
ScriptOutcome ScriptRunner::Limit(const ScriptCommand& c, double& seconds) const {
  nlohmann::json value;
  if (std::string error = c.limit.Evaluate(context_, value); !error.empty()) return ScriptOutcome::Fail(error);
  if (!value.is_number() || value.get<double>() < 0.0)
    return ScriptOutcome::Fail("the time limit must be a number of seconds >= 0, got " + FormatValue(value));
  seconds = value.get<double>();
  return ScriptOutcome::Ok();
}

// Starts from the parsed values and replaces, by index, each one that has an expression; the size
// test covers commands that filled no expressions. Only plain strings are expanded, so text
// produced by an expression is not expanded a second time.
ScriptOutcome ScriptRunner::Values(const ScriptCommand& c, std::vector<nlohmann::json>& values) const {
  values = c.values;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i < c.expressions.size() && !c.expressions[i].empty()) {
      if (std::string error = c.expressions[i].Evaluate(context_, values[i]); !error.empty())
        return ScriptOutcome::Fail(error);
    } else if (values[i].is_string()) {
      std::string text;
      if (ScriptOutcome o = Expand(values[i].get<std::string>(), text); !o.ok()) return o;
      values[i] = text;
    }
  }
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptRunner::Execute(size_t index, size_t& next) {
  const ScriptCommand& c = script_->commands[index];
  // The default is the following command. Of the three groups only ExecuteFlow receives `next` and
  // can change it.
  next = index + 1;
  switch (c.verb) {
    case ScriptVerb::Let:
    case ScriptVerb::LetField:
    case ScriptVerb::Print:
    case ScriptVerb::PrintLog:
    case ScriptVerb::Stage:
    case ScriptVerb::If:
    case ScriptVerb::Else:
    case ScriptVerb::End:
    case ScriptVerb::Fail:
    case ScriptVerb::FailWhen:
    case ScriptVerb::WaitEach: return ExecuteFlow(c, index, next);
    case ScriptVerb::Drive:
    case ScriptVerb::Halt:
    case ScriptVerb::Ranking:
    case ScriptVerb::Touch:
    case ScriptVerb::Drag:
    case ScriptVerb::Release:
    case ScriptVerb::Spawn:
    case ScriptVerb::SetSave:
    case ScriptVerb::GetSave:
    case ScriptVerb::SaveRecord:
    case ScriptVerb::LoadRecord: return ExecuteWorld(c);
    default: return ExecuteBasic(c);
  }
}

void ScriptRunner::Record(const ScriptCommand& c, const ScriptOutcome& outcome) {
  // The innermost command is the one at fault: a failure inside a wait each's block is that line's.
  if (recorded_) return;
  recorded_ = true;
  failure_.stage = stage_;
  failure_.line = c.line;
  failure_.stopped = outcome.stopped();
  failure_.reason = outcome.stopped() ? outcome.message : Reason(*script_, c, outcome);
  // A stop is not a failure: it adds nothing to failed_ and prints a stop line instead of a FAIL
  // report.
  if (outcome.stopped()) {
    if (style_ == Style::Checks) out_ << "stop line " << c.line << ": " << c.source << ": " << outcome.message << "\n";
    return;
  }
  if (IsCheck(c.verb)) ++failed_;
  if (style_ == Style::Checks) ReportFailure(c, outcome);
}

// Runs the commands in [begin, end), following jumps. It ends early when quit_ is set, which still
// returns Ok, so a script that quits counts as passed.
ScriptOutcome ScriptRunner::RunRange(size_t begin, size_t end) {
  size_t index = begin;
  while (index < end && !quit_) {
    const ScriptCommand& c = script_->commands[index];
    size_t next = index + 1;
    const ScriptOutcome outcome = Execute(index, next);
    if (!outcome.ok()) {
      Record(c, outcome);
      return outcome;
    }
    if (IsCheck(c.verb)) {
      ++passed_;
      if (style_ == Style::Checks) {
        out_ << "ok   line " << c.line << ": " << c.source;
        if (!outcome.message.empty()) out_ << " (" << outcome.message << ")";
        out_ << "\n";
      }
    }
    if (c.verb == ScriptVerb::Quit && style_ == Style::Checks) out_ << "quit line " << c.line << "\n";
    index = next;
  }
  return ScriptOutcome::Ok();
}

void ScriptRunner::ReportFailure(const ScriptCommand& c, const ScriptOutcome& outcome) {
  out_ << "FAIL " << script_->file << ":" << c.line << ": " << c.source << "\n";
  if (!outcome.expected.empty() || !outcome.actual.empty()) {
    out_ << "     expected: " << outcome.expected << "\n";
    out_ << "     actual:   " << outcome.actual << "\n";
    if (!outcome.message.empty()) out_ << "     " << outcome.message << "\n";
  } else {
    out_ << "     error: " << outcome.message << "\n";
  }
}

void ScriptRunner::Summary(const char* verdict) {
  // Other styles get no summary.
  if (style_ != Style::Checks) return;
  out_ << "script " << script_->file << ": " << verdict << "; " << passed_ << " checks passed, " << failed_
       << " failed, " << context_.framesRun() << " frames\n";
}

int ScriptRunner::Run(const Script& script) {
  // Only a pointer is kept, so the script must outlive the run.
  script_ = &script;
  const ScriptOutcome outcome = RunRange(0, script.commands.size());
  if (outcome.stopped()) {
    Summary("stopped before its end");
    // A stopped run exits with 0 in the Checks style and with 1 otherwise.
    return style_ == Style::Checks ? 0 : 1;
  }
  if (outcome.failed()) {
    // The line comes from failure_, so for a failure inside a block it names the inner command.
    Summary(("FAILED at line " + std::to_string(failure_.line)).c_str());
    return 1;
  }
  Summary("passed");
  return 0;
}

}  // namespace app
