#pragma once
// What one script command came to: done, failed (with why, and for checks the expected and the
// actual value), or stopped because the run reached its limits or the game quit.

#include <string>

namespace app {

struct ScriptOutcome {
  enum class Status { Ok, Failed, Stopped };
  Status status = Status::Ok;
  std::string message;   // why it failed or stopped; for a passed wait, how long it took
  std::string expected;  // checks only
  std::string actual;
  bool guarded = false;  // failed by a `fail ... when` guard, not by the command itself

  static ScriptOutcome Ok(std::string note = {}) { return {Status::Ok, std::move(note), {}, {}, false}; }
  static ScriptOutcome Fail(std::string why) { return {Status::Failed, std::move(why), {}, {}, false}; }
  static ScriptOutcome CheckFailed(std::string expected, std::string actual, std::string why = {}) {
    return {Status::Failed, std::move(why), std::move(expected), std::move(actual), false};
  }
  static ScriptOutcome Guarded(std::string why) { return {Status::Failed, std::move(why), {}, {}, true}; }
  static ScriptOutcome Stopped(std::string reason) { return {Status::Stopped, std::move(reason), {}, {}, false}; }

  bool ok() const { return status == Status::Ok; }
  bool failed() const { return status == Status::Failed; }
  bool stopped() const { return status == Status::Stopped; }
};

}  // namespace app
