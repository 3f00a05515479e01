#pragma once
// The script verbs as a C++ API over a running engine: what a script line does, a test can call
// directly. Frames run at a fixed 1/60 s; every call that runs frames stops early (Stopped) when
// the run's limits are reached or the game quits, and fails as soon as a guard set with
// AddGuard (`fail "..." when ...`) holds. The context also keeps the script's variables and is
// the scope its expressions read names from.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunLimits.h"
#include "app/autoplay/Timeline.h"
#include "app/script/ObjectMembers.h"
#include "app/script/ScriptCondition.h"
#include "app/script/ScriptExpression.h"
#include "app/script/ScriptOutcome.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class ScriptContext : public ScriptScope {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // A scene load that has not finished after this many frames has failed.
  static constexpr int kLoadFrameLimit = 600;
  // The finger that touch, drag and release move.
  static constexpr int kScriptFinger = 0;

  // `limits` are armed here: they count from this moment, and so does the game time print stamps.
  explicit ScriptContext(engine::Engine& engine, RunLimits limits = {});

  engine::Engine& engine() const { return engine_; }
  // Frames this context has run.
  std::int64_t framesRun() const { return framesRun_; }
  // Seconds of game time since the context began.
  double GameSeconds() const;
  // Called after every frame with its wall-clock cost in milliseconds (benchmarks).
  std::function<void(double)> onFrame;

  // ---- Frames ----
  // Loads a scene in the frame loop and runs frames until it is built.
  ScriptOutcome Load(std::string_view scene);
  // Runs `frames` frames.
  ScriptOutcome Step(std::int64_t frames);
  // Runs frames until `seconds` of scaled game time have passed; fails while time is stopped.
  ScriptOutcome StepSeconds(double seconds);
  // Runs one frame and adds its game time to `waited` (real frame time while the time scale is 0,
  // so a paused game still times out). Stopped by the limits, failed by a guard.
  ScriptOutcome Advance(double& waited);

  // ---- Objects ----
  // Taps the Button on the object at `path`; fails if there is none or it does not take the tap.
  ScriptOutcome Press(std::string_view path);
  ScriptOutcome Set(std::string_view path, std::string_view member, const nlohmann::json& value);
  ScriptOutcome Get(std::string_view path, std::string_view member, nlohmann::json& value);
  ScriptOutcome Call(std::string_view path, std::string_view member, const std::vector<nlohmann::json>& args);
  ScriptOutcome SetActive(std::string_view path, bool active);
  // Moves the object at `path` to the centre of the trigger volume at `trigger`; the next physics
  // steps deliver the trigger enter.
  ScriptOutcome Place(std::string_view path, std::string_view trigger);
  // Builds the prefab content/prefabs/<prefab>.json at `position` (world metres) in the running
  // scene; `madePath` gets the new object's path.
  ScriptOutcome Spawn(std::string_view prefab, const glm::vec3& position, std::string* madePath = nullptr);
  // The object at `path` ("Root/Child", active or not), else an active object of that name.
  engine::GameObject* FindObject(std::string_view path) const;

  // ---- A finger on the screen (through engine::Input, as the window's touches) ----
  // Screen pixels, bottom-left origin; the effect shows from the next frame.
  ScriptOutcome Touch(const glm::vec2& point);
  ScriptOutcome Drag(const glm::vec2& point);
  ScriptOutcome Release();
  // The centre of the UI object's rectangle on the screen.
  ScriptOutcome ScreenPoint(std::string_view path, glm::vec2& point) const;

  // ---- Conditions ----
  // Whether `condition` holds now; a failure carries the expected and the actual value.
  ScriptOutcome Check(const ScriptCondition& condition);
  // Runs frames until `condition` holds, failing after `seconds` of game time.
  ScriptOutcome WaitUntil(const ScriptCondition& condition, double seconds);
  // From now on every frame fails with `reason` once `condition` holds.
  void AddGuard(ScriptCondition condition, std::string reason);

  // ---- The computer at the wheel ----
  // Hands the bus at `busPath` to the computer driver along the waypoints of `routePath` (its
  // children in order) until `condition` holds, within `seconds`. Prints a progress line every
  // 30 s; fails when the bus is stuck or stands at the route's end. Sets the variables
  // drive_metres, drive_length and drive_seconds.
  // `highwayKmh` above 0 replaces the usual 65 km/h between the town stretches.
  ScriptOutcome Drive(std::string_view busPath, std::string_view routePath, const ScriptCondition& condition,
                      double seconds, float highwayKmh = 0.0f);
  // The computer brakes the bus at `busPath` to a standstill (below 0.5 km/h) within `seconds`
  // and keeps the brake on until the next Drive (a red light, a toll barrier).
  ScriptOutcome Halt(std::string_view busPath, double seconds);

  // ---- A race (ScriptContextRace.cpp) ----
  // Prints the race's order as the ranking on the object at `path` stands ("ranking at 40 s:
  // 1 Amira, 2 you, ..."): now, and with `every` above 0 again every `every` seconds of game time
  // from here on. Fails when the object has no ranking.
  ScriptOutcome Ranking(std::string_view path, double every);
  // The rankings printed every few seconds stop (the script has ended).
  void StopRankings() { rankingWatches_.clear(); }

  // ---- Game state ----
  ScriptOutcome SetTimeScale(double scale);
  ScriptOutcome Seed(std::uint64_t seed);
  // Asks the game to quit, as the platform's quit would.
  void Quit();

  // ---- The front end (ScriptContextFrontend.cpp) ----
  // One press of the back key (Escape, a gamepad's Back), through the input as a player's press.
  ScriptOutcome PressBack();
  // The game's window loses or regains the focus (the app goes to the background or comes back).
  ScriptOutcome SetFocus(bool focused);
  // The daily reward's clock reads local day `day` (days after 2027-01-01) at `hour` o'clock,
  // from now on, in every scene; `day` < 0 gives the system's clock back.
  ScriptOutcome SetDailyClock(std::int64_t day, double hour);

  // ---- Variables, texts and the timeline ----
  void SetVariable(const std::string& name, nlohmann::json value) { variables_[name] = std::move(value); }
  std::string Variable(std::string_view name, nlohmann::json& value) const override;
  std::string SaveField(std::string_view field, nlohmann::json& value) const override;
  // Fills the ${...} of `text`; an error text when a name is unknown.
  std::string Expand(std::string_view text, std::string& out) const;
  // Where print and the drive's progress lines go; nowhere until set.
  void SetOutput(std::ostream& out);
  // A timeline line: "[  37.0 s] text", stamped with GameSeconds().
  void Print(std::string_view text);
  // From now on every log line containing `text` (Info and above) is printed as a timeline line at
  // the end of the frame that wrote it: the game's own reports (a spoken direction, a reset).
  void PrintLog(std::string text);

 private:
  struct Guard {
    ScriptCondition condition;
    std::string reason;
  };
  // Runs one frame; Ok, or why the run must stop (limits) or fail (a guard).
  ScriptOutcome Frame();
  // Prints the log lines written since the last look that a print log watches for.
  void PrintLogLines();
  // Prints the rankings whose time has come (ranking ... every S).
  void PrintRankings();
  // The ranking line of the object at `path`; an error text when it has no ranking.
  std::string RankingLine(std::string_view path, std::string& line) const;
  ScriptOutcome CheckField(const ScriptCondition& condition);
  ScriptOutcome CheckActive(const ScriptCondition& condition);
  ScriptOutcome CheckCompare(const ScriptCondition& condition);
  ScriptOutcome CheckParts(const ScriptCondition& condition);
  ScriptOutcome CheckComponent(const ScriptCondition& condition);

  // Puts the script's daily clock into every daily reward of the scene (each frame: scenes change).
  void ApplyDailyClock();

  engine::Engine& engine_;
  std::optional<std::int64_t> dailyClockSeconds_;  // local time, seconds since 1970, when set
  RunLimits limits_;
  ObjectMembers members_;
  std::int64_t framesRun_ = 0;
  double startTime_ = 0.0;
  std::size_t logStart_ = 0;  // the log's length when the context began (error conditions look after it)
  std::map<std::string, nlohmann::json, std::less<>> variables_;
  std::vector<Guard> guards_;
  struct RankingWatch {
    std::string path;
    double every = 0.0;
    double next = 0.0;  // game seconds of the next line
  };
  std::vector<RankingWatch> rankingWatches_;
  // print log: the texts looked for, and the lines written since the last frame ended (filled by a
  // sink on the engine's log, which holds it weakly: the engine may outlive this context).
  struct LogLines {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::vector<std::string> logWatches_;
  std::shared_ptr<LogLines> logLines_;
  std::unique_ptr<Timeline> timeline_;
  bool fingerDown_ = false;
};

}  // namespace app
