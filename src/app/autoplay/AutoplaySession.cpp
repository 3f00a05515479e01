/*
 * Drives the game frame by frame for an autoplay and remembers the first thing that went wrong.
 * Waits are loops over single frames, and each frame goes through the script context, which also
 * enforces the run's limits. Failing calls pass through one recorder that returns false, so
 * callers can hand its result straight on. Event times count from the game time at construction.
 */
#include "app/autoplay/AutoplaySession.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace app {

namespace {

std::string Quote(std::string_view text) { return std::string("'").append(text).append("'"); }

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

AutoplaySession::AutoplaySession(engine::Engine& engine, RunLimits limits, std::ostream& out)
    : context_(engine, limits), timeline_(out), startTime_(engine.time().time()) {}

double AutoplaySession::GameSeconds() const { return engine().time().time() - startTime_; }

void AutoplaySession::Event(std::string_view text) { timeline_.Event(GameSeconds(), text); }

bool AutoplaySession::Fail(std::string reason) {
  // Later reasons are usually consequences of the first, so they are dropped.
  if (failure_.empty()) failure_ = std::move(reason);
  return false;
}

bool AutoplaySession::Frame() {
  const auto begin = std::chrono::steady_clock::now();
  const ScriptOutcome outcome = context_.Step(1);
  // Called before the stop is checked, so the frame that ends the run is reported too. The time
  // covers the step alone, not this callback.
  if (onFrame) onFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  if (outcome.stopped()) return Fail("the run stopped before the level was passed: " + outcome.message);
  return true;
}

bool AutoplaySession::Wait(double seconds) {
  // The extra second is a backstop for game time that stands still: Wait(2.0) ends at 2 s of game
  // time, or fails once 3 s have been counted.
  return WaitFor("the end of a pause of " + SecondsText(seconds), seconds + 1.0,
                 [this, end = GameSeconds() + seconds] { return GameSeconds() + 1e-9 >= end; });
}

bool AutoplaySession::WaitFor(std::string_view what, double seconds, const std::function<bool()>& done,
                              const std::function<std::string()>& detail) {
  double waited = 0.0;
  // The condition is tested before the timeout, so one that comes true on the last frame still
  // passes. With 0 seconds it is tested once and no frame runs.
  while (!done()) {
    if (!failure_.empty()) return false;  // the condition itself found a fault
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // more frame.
    if (waited + 1e-9 >= seconds) {
      std::string reason = "waiting for " + std::string(what) + ": not within " + SecondsText(seconds);
      if (detail) reason += "; " + detail();
      return Fail(std::move(reason));
    }
    if (!Frame()) return false;
    // A paused game still times out.
    const engine::Time& time = engine().time();
    // Read after the frame, so this adds the time of the frame just run.
    waited += time.timeScale() > 0.0f ? time.deltaTime() : time.unscaledDeltaTime();
  }
  return true;
}

engine::GameObject* AutoplaySession::Find(std::string_view path) const { return context_.FindObject(path); }

engine::GameObject* AutoplaySession::Require(std::string_view path, std::string_view why) {
  engine::GameObject* object = Find(path);
  if (object == nullptr) Fail("no object at path " + Quote(path) + " (" + std::string(why) + ")");
  return object;
}

bool AutoplaySession::IsShown(std::string_view path) const {
  const engine::GameObject* object = Find(path);
  // A missing object records no failure, which lets a wait poll for something that does not exist
  // yet.
  return object != nullptr && object->activeInHierarchy();
}

bool AutoplaySession::Press(std::string_view path) {
  const ScriptOutcome outcome = context_.Press(path);
  return outcome.ok() || Fail("cannot press " + Quote(path) + ": " + outcome.message);
}

bool AutoplaySession::Read(std::string_view path, std::string_view member, nlohmann::json& value) {
  const ScriptOutcome outcome = context_.Get(path, member, value);
  return outcome.ok() || Fail("cannot read " + std::string(member) + " of " + Quote(path) + ": " + outcome.message);
}

bool AutoplaySession::HasComponent(const engine::GameObject& object, std::string_view typeName) const {
  const engine::Registry& registry = engine().registry();
  // Empty component slots are skipped, and the registered name must match exactly.
  for (const auto& component : object.components())
    if (component && registry.NameOf(*component) == typeName) return true;
  return false;
}

bool AutoplaySession::RequireComponent(std::string_view path, std::string_view typeName) {
  // A missing object is already recorded by Require, so the message below is kept for an object
  // that lacks the component.
  const engine::GameObject* object = Require(path, std::string(typeName) + " lives there");
  if (object == nullptr) return false;
  return HasComponent(*object, typeName) ||
         Fail("object " + Quote(path) + " has no " + std::string(typeName) + " component");
}

}  // namespace app
