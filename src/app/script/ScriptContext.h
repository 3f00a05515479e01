#pragma once
// The script verbs as a C++ API over a running engine: what a script line does, a test can call
// directly. Frames run at a fixed 1/60 s; every call that runs frames stops early (Stopped) when
// the run's limits are reached or the game quits.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunLimits.h"
#include "app/script/ObjectMembers.h"
#include "app/script/ScriptCondition.h"
#include "app/script/ScriptOutcome.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class ScriptContext {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // A scene load that has not finished after this many frames has failed.
  static constexpr int kLoadFrameLimit = 600;

  // `limits` are armed here: they count from this moment.
  explicit ScriptContext(engine::Engine& engine, RunLimits limits = {});

  engine::Engine& engine() const { return engine_; }
  // Frames this context has run.
  std::int64_t framesRun() const { return framesRun_; }

  // Loads a scene in the frame loop and runs frames until it is built.
  ScriptOutcome Load(std::string_view scene);
  // Runs `frames` frames.
  ScriptOutcome Step(std::int64_t frames);
  // Runs frames until `seconds` of scaled game time have passed; fails while time is stopped.
  ScriptOutcome StepSeconds(double seconds);
  // Taps the Button on the object at `path`; fails if there is none or it does not take the tap.
  ScriptOutcome Press(std::string_view path);
  ScriptOutcome Set(std::string_view path, std::string_view member, const nlohmann::json& value);
  ScriptOutcome Get(std::string_view path, std::string_view member, nlohmann::json& value);
  ScriptOutcome Call(std::string_view path, std::string_view member, const std::vector<nlohmann::json>& args);
  ScriptOutcome SetActive(std::string_view path, bool active);
  // Moves the object at `path` to the centre of the trigger volume at `trigger`; the next physics
  // steps deliver the trigger enter.
  ScriptOutcome Place(std::string_view path, std::string_view trigger);
  // Whether `condition` holds now; a failure carries the expected and the actual value.
  ScriptOutcome Check(const ScriptCondition& condition);
  // Runs frames until `condition` holds, failing after `seconds` of game time (real frame time
  // counts while the time scale is 0, so a paused game still times out).
  ScriptOutcome WaitUntil(const ScriptCondition& condition, double seconds);
  ScriptOutcome SetTimeScale(double scale);
  ScriptOutcome Seed(std::uint64_t seed);
  // Asks the game to quit, as the platform's quit would.
  void Quit();

  // The object at `path` ("Root/Child", active or not), else an active object of that name.
  engine::GameObject* FindObject(std::string_view path) const;

 private:
  // Runs one frame; false (with the reason) when the run must stop instead.
  bool Frame(std::string& stopReason);
  ScriptOutcome CheckField(const ScriptCondition& condition);
  ScriptOutcome CheckActive(const ScriptCondition& condition);

  engine::Engine& engine_;
  RunLimits limits_;
  ObjectMembers members_;
  std::int64_t framesRun_ = 0;
};

}  // namespace app
