#include "app/script/ScriptRunner.h"

#include <ostream>

#include "app/script/ScriptValue.h"

namespace app {

namespace {
bool IsCheck(ScriptVerb verb) { return verb == ScriptVerb::Check || verb == ScriptVerb::WaitUntil; }
}  // namespace

ScriptOutcome ScriptRunner::Execute(const ScriptCommand& c) {
  switch (c.verb) {
    case ScriptVerb::Load: return context_.Load(c.path);
    case ScriptVerb::Step: return context_.Step(c.count);
    case ScriptVerb::StepSeconds: return context_.StepSeconds(c.number);
    case ScriptVerb::Press: return context_.Press(c.path);
    case ScriptVerb::Set: return context_.Set(c.path, c.member, c.values.front());
    case ScriptVerb::Get: {
      nlohmann::json value;
      ScriptOutcome outcome = context_.Get(c.path, c.member, value);
      if (outcome.ok())
        out_ << "get  line " << c.line << ": " << c.path << " " << c.member << " = " << FormatValue(value) << "\n";
      return outcome;
    }
    case ScriptVerb::Call: return context_.Call(c.path, c.member, c.values);
    case ScriptVerb::Activate: return context_.SetActive(c.path, true);
    case ScriptVerb::Deactivate: return context_.SetActive(c.path, false);
    case ScriptVerb::Place: return context_.Place(c.path, c.member);
    case ScriptVerb::Check: return context_.Check(c.condition);
    case ScriptVerb::WaitUntil: return context_.WaitUntil(c.condition, c.number);
    case ScriptVerb::TimeScale: return context_.SetTimeScale(c.number);
    case ScriptVerb::Seed: return context_.Seed(static_cast<std::uint64_t>(c.count));
    case ScriptVerb::Echo: out_ << c.text << "\n"; return ScriptOutcome::Ok();
    case ScriptVerb::Quit: context_.Quit(); return ScriptOutcome::Ok();
  }
  return ScriptOutcome::Fail("unknown command");
}

void ScriptRunner::ReportFailure(const Script& script, const ScriptCommand& c, const ScriptOutcome& outcome) {
  out_ << "FAIL " << script.file << ":" << c.line << ": " << c.source << "\n";
  if (!outcome.expected.empty() || !outcome.actual.empty()) {
    out_ << "     expected: " << outcome.expected << "\n";
    out_ << "     actual:   " << outcome.actual << "\n";
    if (!outcome.message.empty()) out_ << "     " << outcome.message << "\n";
  } else {
    out_ << "     error: " << outcome.message << "\n";
  }
}

void ScriptRunner::Summary(const Script& script, const char* verdict) {
  out_ << "script " << script.file << ": " << verdict << "; " << passed_ << " checks passed, " << failed_ << " failed, "
       << context_.framesRun() << " frames\n";
}

int ScriptRunner::Run(const Script& script) {
  for (const ScriptCommand& c : script.commands) {
    const ScriptOutcome outcome = Execute(c);
    if (outcome.stopped()) {
      out_ << "stop line " << c.line << ": " << c.source << ": " << outcome.message << "\n";
      Summary(script, "stopped before its end");
      return 0;
    }
    if (outcome.failed()) {
      if (IsCheck(c.verb)) ++failed_;
      ReportFailure(script, c, outcome);
      Summary(script, ("FAILED at line " + std::to_string(c.line)).c_str());
      return 1;
    }
    if (IsCheck(c.verb)) {
      ++passed_;
      out_ << "ok   line " << c.line << ": " << c.source;
      if (!outcome.message.empty()) out_ << " (" << outcome.message << ")";
      out_ << "\n";
    }
    if (c.verb == ScriptVerb::Quit) {
      out_ << "quit line " << c.line << "\n";
      break;
    }
  }
  Summary(script, "passed");
  return 0;
}

}  // namespace app
