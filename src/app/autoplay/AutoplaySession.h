#pragma once
// What an autoplay does with the running game, in a player's terms: run frames, wait for the game
// to show something, tap a button by its object path, look at objects and their fields. Every
// call that can go wrong returns false and keeps one clear reason (failure()); the first reason
// is the one kept. Frames are the scripts' fixed 1/60 s ones (ScriptContext), so a run repeats.

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/RunLimits.h"
#include "app/autoplay/Timeline.h"
#include "app/script/ScriptContext.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class AutoplaySession {
 public:
  // `limits` (--frames, --seconds) are armed here; reaching them fails the run.
  AutoplaySession(engine::Engine& engine, RunLimits limits, std::ostream& out);

  engine::Engine& engine() const { return context_.engine(); }
  // Seconds of game time since the session began.
  double GameSeconds() const;
  std::int64_t framesRun() const { return context_.framesRun(); }

  // Prints an event on the timeline at the current game time.
  void Event(std::string_view text);
  Timeline& timeline() { return timeline_; }

  // Records why the run failed (the first reason stays) and returns false.
  bool Fail(std::string reason);
  const std::string& failure() const { return failure_; }

  // ---- Frames ----
  // Runs one frame; false when the run's limits or a quit stop it.
  bool Frame();
  // Runs frames for `seconds` of game time.
  bool Wait(double seconds);
  // Runs frames until `done` holds (tested before the first frame); fails after `seconds` of game
  // time (real frame time while the game is paused) with "waiting for <what>: not within N s",
  // followed by what `detail` says of the state then (when given).
  bool WaitFor(std::string_view what, double seconds, const std::function<bool()>& done,
               const std::function<std::string()>& detail = {});
  // Called after every frame with its wall-clock cost in milliseconds (benchmarks).
  std::function<void(double)> onFrame;

  // ---- Objects and buttons ----
  // The object at `path` (active or not), null when there is none.
  engine::GameObject* Find(std::string_view path) const;
  // The same, failing with "no object at path 'P' (<why>)" when missing.
  engine::GameObject* Require(std::string_view path, std::string_view why);
  // Active in the hierarchy; false for a missing object.
  bool IsShown(std::string_view path) const;
  // Taps the Button at `path` as a finger would; fails with the path when it is missing, hidden or
  // not interactable.
  bool Press(std::string_view path);
  // Reads a registered field ("Type.field") of the object at `path`; fails with the reason.
  bool Read(std::string_view path, std::string_view member, nlohmann::json& value);
  // Whether the object carries a component registered under `typeName`.
  bool HasComponent(const engine::GameObject& object, std::string_view typeName) const;
  // The same, failing with "object 'P' has no T component" when it does not.
  bool RequireComponent(std::string_view path, std::string_view typeName);

 private:
  ScriptContext context_;
  Timeline timeline_;
  double startTime_ = 0.0;
  std::string failure_;
};

}  // namespace app
