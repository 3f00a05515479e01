/*
 * Carries out script verbs on a running engine and reports their results as ScriptOutcome values.
 * Verbs that run frames go through Frame, which asks the run limits first, steps the engine by a
 * fixed 1/60 s, prints watched output and then tests the guards; a stop or a held guard passes
 * back unchanged through Load, Step, StepSeconds and WaitUntil. Object verbs look up their target
 * with FindObject and run no frame themselves. Check evaluates conditions, and its two kinds of
 * failure, CheckFailed with expected and actual texts or a plain Fail, decide whether WaitUntil
 * goes on waiting.
 */
#include "app/script/ScriptContext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace app {

namespace {

std::string Quote(std::string_view text) {
  std::string quoted;  // appended, not "'" + string: GCC 12 warns falsely (-Wrestrict) on that form
  quoted.reserve(text.size() + 2);
  return quoted.append("'").append(text).append("'");
}

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

// The errors the engine logged about a scene, latest last (a failed load says why there).
std::string SceneErrors(engine::Engine& engine, std::string_view scene) {
  // Each match starts with a line break and two spaces, so Load can append the result straight
  // after a colon. It stays empty when nothing matches, and Load then suggests an unknown scene
  // instead.
  std::string out;
  // The quotes are part of the search text, so an error about 'Town2' is not taken for one about
  // 'Town'.
  const std::string mention = "'" + std::string(scene) + "'";
  for (const auto& [level, line] : engine.log().history())
    if (level >= engine::LogLevel::Error && line.find(mention) != std::string::npos) out += "\n  " + line;
  return out;
}

// Words the wanted side of a failed check. Equality shows the bare value; other operators go in
// front, so a check against 5 reads as the operator, a space and 5.
std::string ExpectedText(CompareOp op, const nlohmann::json& value) {
  if (op == CompareOp::Equal) return FormatValue(value);
  return std::string(CompareOpText(op)) + " " + FormatValue(value);
}

}  // namespace

// Records the points that later answers are measured from: the game time for GameSeconds and the
// log length for the Error condition. Time and errors from before this context therefore do not
// count.
ScriptContext::ScriptContext(engine::Engine& engine, RunLimits limits)
    : engine_(engine),
      limits_(limits),
      members_(engine),
      startTime_(engine.time().time()),
      logStart_(engine.log().history().size()) {
  // The member is armed, not the parameter, because Frame asks limits_ for the stop reason.
  limits_.Arm(engine_);
}

double ScriptContext::GameSeconds() const { return engine_.time().time() - startTime_; }

ScriptOutcome ScriptContext::Frame() {
  // Asked before the engine steps, so a run that is already at its limit gets no further frame. An
  // empty reason means go on.
  const std::string stop = limits_.StopReason(engine_);
  if (!stop.empty()) return ScriptOutcome::Stopped(stop);
  // The measured time covers the daily clock and the engine's frame. Log lines, rankings and
  // guards come after the callback and do not add to a benchmark's figures.
  const auto begin = std::chrono::steady_clock::now();
  ApplyDailyClock();
  engine_.Frame(kFrameSeconds);
  ++framesRun_;
  if (onFrame) onFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  PrintLogLines();
  PrintRankings();
  // Guards are tested in the order they were added, and the first that holds gives its reason. A
  // condition that is false and one that cannot be evaluated both count as not holding, so a guard
  // on an object that does not exist yet stays quiet. Printing comes first, so the failing frame's
  // own lines are already on the timeline.
  for (const Guard& guard : guards_)
    if (Check(guard.condition).ok()) return ScriptOutcome::Guarded(guard.reason);
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Advance(double& waited) {
  ScriptOutcome outcome = Frame();
  if (!outcome.ok()) return outcome;
  const engine::Time& time = engine_.time();
  // The scale is read after the frame has run, so a frame in which the game pauses itself already
  // counts by its unscaled time.
  waited += time.timeScale() > 0.0f ? time.deltaTime() : time.unscaledDeltaTime();
  return outcome;
}

void ScriptContext::AddGuard(ScriptCondition condition, std::string reason) {
  guards_.push_back({std::move(condition), std::move(reason)});
}

// The path is tried first, so an exact path wins over an object that merely has that name. Null
// means neither lookup found anything, and callers must test for it.
engine::GameObject* ScriptContext::FindObject(std::string_view path) const {
  if (auto* object = engine_.world().FindByPath(path)) return object;
  return engine_.world().Find(path);
}

ScriptOutcome ScriptContext::Load(std::string_view scene) {
  engine::SceneManager& scenes = engine_.scenes();
  const int loadsBefore = scenes.loadCount();
  scenes.LoadScene(scene);
  // A load asked for during a frame is carried out at its end, so one frame settles it.
  if (ScriptOutcome frame = Frame(); !frame.ok()) return frame;
  // The name alone would prove nothing when the active scene is loaded again, since it matches
  // before the load. The higher count shows that a load really took place.
  if (scenes.loadCount() > loadsBefore && scenes.activeSceneName() == scene) return ScriptOutcome::Ok();
  std::string errors = SceneErrors(engine_, scene);
  return ScriptOutcome::Fail("scene " + Quote(scene) + " was not loaded" +
                             (errors.empty() ? " (unknown scene?)" : ":" + errors));
}

ScriptOutcome ScriptContext::Step(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i)
    if (ScriptOutcome frame = Frame(); !frame.ok()) return frame;
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::StepSeconds(double seconds) {
  // The end is fixed once as an absolute game time, so the time scale matters: at scale 2 one
  // second takes about 30 frames instead of 60. Zero or negative seconds run no frame.
  const double end = engine_.time().time() + seconds;
  // The slack keeps 60 frames of 1/60 s at exactly one second despite rounding.
  while (engine_.time().time() + 1e-9 < end) {
    // Tested before each frame, not just once, because a frame can itself stop the time. The end
    // would then never come nearer and the loop would go on until a limit or a guard broke it.
    if (engine_.time().timeScale() <= 0.0f)
      return ScriptOutcome::Fail("game time is stopped (time scale 0); step frames instead");
    if (ScriptOutcome frame = Frame(); !frame.ok()) return frame;
  }
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Press(std::string_view path) {
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  auto* button = object->GetComponent<engine::Button>();
  if (button == nullptr) return ScriptOutcome::Fail("object " + Quote(path) + " has no Button");
  if (!button->Press())
    return ScriptOutcome::Fail("button " + Quote(path) + " did not take the tap (not interactable, or not active)");
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Set(std::string_view path, std::string_view member, const nlohmann::json& value) {
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  // An empty error text means success, here and in the other member and expression calls.
  const std::string error = members_.Write(*object, member, value);
  return error.empty() ? ScriptOutcome::Ok() : ScriptOutcome::Fail(error);
}

ScriptOutcome ScriptContext::Get(std::string_view path, std::string_view member, nlohmann::json& value) {
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  const std::string error = members_.Read(*object, member, value);
  return error.empty() ? ScriptOutcome::Ok() : ScriptOutcome::Fail(error);
}

ScriptOutcome ScriptContext::Call(std::string_view path, std::string_view member,
                                  const std::vector<nlohmann::json>& args) {
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  const std::string error = members_.Call(*object, member, args);
  return error.empty() ? ScriptOutcome::Ok() : ScriptOutcome::Fail(error);
}

ScriptOutcome ScriptContext::SetActive(std::string_view path, bool active) {
  // An inactive object has to be named by its path to be switched on again, because the fallback
  // by name finds active objects.
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  object->SetActive(active);
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Place(std::string_view path, std::string_view trigger) {
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  engine::GameObject* volume = FindObject(trigger);
  if (volume == nullptr) return ScriptOutcome::Fail("no trigger at path " + Quote(trigger));
  // Without a collider the object's own position stands for the volume.
  glm::vec3 centre = volume->transform().position();
  const auto colliders = volume->GetComponents<engine::Collider>();
  if (!colliders.empty()) {
    // The first collider marked as a trigger is used, whatever solid colliders stand before it.
    // Solid ones alone are refused, as they would deliver no trigger enter.
    auto found = std::find_if(colliders.begin(), colliders.end(), [](auto* c) { return c->isTrigger; });
    if (found == colliders.end())
      return ScriptOutcome::Fail("object " + Quote(trigger) + " has colliders but no trigger");
    // The bounds' centre is used because a collider can sit away from its object's own position.
    centre = (*found)->bounds().center;
  }
  // A moved transform teleports a rigidbody at the next physics step.
  object->transform().SetPosition(centre);
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::CheckField(const ScriptCondition& c) {
  nlohmann::json wanted = c.value;
  // A right-hand expression, when there is one, replaces the fixed value and is evaluated afresh
  // at each check, so a wait follows variables that change.
  if (!c.right.empty())
    if (std::string error = c.right.Evaluate(*this, wanted); !error.empty()) return ScriptOutcome::Fail(error);
  const std::string expected = ExpectedText(c.op, wanted);
  std::string path;
  if (std::string error = Expand(c.path, path); !error.empty()) return ScriptOutcome::Fail(error);
  engine::GameObject* object = FindObject(path);
  // A missing object is a failed check, not a plain Fail, so WaitUntil keeps running frames until
  // the object appears. A member that cannot be read is treated the same way below.
  if (object == nullptr) return ScriptOutcome::CheckFailed(expected, "no object at path " + Quote(path));
  nlohmann::json actual;
  if (std::string error = members_.Read(*object, c.member, actual); !error.empty())
    return ScriptOutcome::CheckFailed(expected, error);
  if (Compare(actual, c.op, wanted)) return ScriptOutcome::Ok();
  return ScriptOutcome::CheckFailed(expected, FormatValue(actual));
}

ScriptOutcome ScriptContext::CheckCompare(const ScriptCondition& c) {
  nlohmann::json left, right;
  if (std::string error = c.left.Evaluate(*this, left); !error.empty()) return ScriptOutcome::Fail(error);
  if (std::string error = c.right.Evaluate(*this, right); !error.empty()) return ScriptOutcome::Fail(error);
  // Equality may compare values of other types, but an ordering needs a number on both sides. This
  // is a plain Fail, so a wait ends at once instead of running to its timeout.
  if (IsOrdering(c.op) && (!left.is_number() || !right.is_number()))
    return ScriptOutcome::Fail(std::string("'") + CompareOpText(c.op) + "' compares numbers, got " + FormatValue(left) +
                               " and " + FormatValue(right));
  if (Compare(left, c.op, right)) return ScriptOutcome::Ok();
  return ScriptOutcome::CheckFailed(ExpectedText(c.op, right), FormatValue(left));
}

ScriptOutcome ScriptContext::CheckParts(const ScriptCondition& c) {
  const bool any = c.kind == ScriptCondition::Kind::AnyOf;
  ScriptOutcome last = ScriptOutcome::Ok();
  for (const ScriptCondition& part : c.parts) {
    last = Check(part);
    // One test serves both kinds. AnyOf stops at the first part that holds, AllOf at the first
    // that does not: with parts false then true, AnyOf returns the second and AllOf the first.
    // Later parts are not evaluated.
    if (last.ok() == any) return last;
  }
  // None held (or the one that did not): its expected and actual value tell why.
  return last;
}

ScriptOutcome ScriptContext::CheckComponent(const ScriptCondition& c) {
  std::string path;
  if (std::string error = Expand(c.path, path); !error.empty()) return ScriptOutcome::Fail(error);
  const std::string expected = "a " + c.member + " component on " + Quote(path);
  engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::CheckFailed(expected, "no object at path " + Quote(path));
  const engine::Registry& registry = engine_.registry();
  for (const auto& component : object->components())
    if (component && registry.NameOf(*component) == c.member) return ScriptOutcome::Ok();
  return ScriptOutcome::CheckFailed(expected, "object " + Quote(path) + " has no " + c.member);
}

ScriptOutcome ScriptContext::CheckActive(const ScriptCondition& c) {
  // Just the JSON boolean true asks for active; another value, null or the number 1 included, asks
  // for inactive.
  const bool wanted = c.value == true;
  const std::string expected = wanted ? "active" : "inactive";
  std::string path;
  if (std::string error = Expand(c.path, path); !error.empty()) return ScriptOutcome::Fail(error);
  engine::GameObject* object = FindObject(path);
  // A missing object fails both ways: it does not count as inactive.
  if (object == nullptr) return ScriptOutcome::CheckFailed(expected, "no object at path " + Quote(path));
  if (object->activeInHierarchy() == wanted) return ScriptOutcome::Ok();
  if (object->activeInHierarchy()) return ScriptOutcome::CheckFailed(expected, "active");
  return ScriptOutcome::CheckFailed(expected, object->activeSelf() ? "inactive (a parent is inactive)" : "inactive");
}

ScriptOutcome ScriptContext::Check(const ScriptCondition& c) {
  switch (c.kind) {
    case ScriptCondition::Kind::Field: return CheckField(c);
    case ScriptCondition::Kind::Compare: return CheckCompare(c);
    case ScriptCondition::Kind::Active: return CheckActive(c);
    case ScriptCondition::Kind::AnyOf:
    case ScriptCondition::Kind::AllOf: return CheckParts(c);
    case ScriptCondition::Kind::Component: return CheckComponent(c);
    case ScriptCondition::Kind::Absent: {
      std::string path;
      if (std::string error = Expand(c.path, path); !error.empty()) return ScriptOutcome::Fail(error);
      // The lookup also falls back to the name, so an object of that name elsewhere counts as
      // present. The failure therefore shows the found object's real path.
      const engine::GameObject* object = FindObject(path);
      if (object == nullptr) return ScriptOutcome::Ok();
      return ScriptOutcome::CheckFailed("no object at path " + Quote(path), "object " + Quote(object->Path()));
    }
    case ScriptCondition::Kind::Error: {
      const auto& history = engine_.log().history();
      // Starts at the log length noted by the constructor, so errors from before this context do
      // not satisfy the condition.
      for (std::size_t i = logStart_; i < history.size(); ++i)
        if (history[i].first >= engine::LogLevel::Error && history[i].second.find(c.text) != std::string::npos)
          return ScriptOutcome::Ok();
      // Dumping the text as JSON puts it in quotes and escapes line breaks, so the message stays
      // on one line.
      return ScriptOutcome::CheckFailed("an error logged containing " + nlohmann::json(c.text).dump(), "no such error");
    }
    case ScriptCondition::Kind::Scene: {
      const std::string& active = engine_.scenes().activeSceneName();
      if (active == c.text) return ScriptOutcome::Ok();
      return ScriptOutcome::CheckFailed("scene " + Quote(c.text),
                                        active.empty() ? "no scene (empty world)" : "scene " + Quote(active));
    }
    case ScriptCondition::Kind::Log:
      if (engine_.log().Contains(c.text)) return ScriptOutcome::Ok();
      return ScriptOutcome::CheckFailed("a log line containing " + nlohmann::json(c.text).dump(), "no such line");
  }
  return ScriptOutcome::Fail("unknown check");
}

// Checks before it runs a frame, so a condition that already holds succeeds with "after 0.00 s"
// and no frame run. With 0 seconds it is a single check.
ScriptOutcome ScriptContext::WaitUntil(const ScriptCondition& condition, double seconds) {
  double waited = 0.0;
  while (true) {
    ScriptOutcome check = Check(condition);
    if (check.ok()) return ScriptOutcome::Ok("after " + SecondsText(waited));
    // A condition that cannot be evaluated (an unknown name, a list too short) will not come true.
    if (check.expected.empty() && check.actual.empty()) return check;
    // Comes after the check, so a condition that turns true in the last allowed frame still
    // counts. The slack absorbs rounding in the summed frame times.
    if (waited + 1e-9 >= seconds) {
      // Just the message is replaced; the last check's expected and actual values stay for the
      // report.
      check.message = "not within " + SecondsText(seconds) + " of game time";
      return check;
    }
    if (ScriptOutcome frame = Advance(waited); !frame.ok()) return frame;
  }
}

ScriptOutcome ScriptContext::SetTimeScale(double scale) {
  // Written as a negation so that NaN, which fails each comparison, is refused along with negative
  // scales.
  if (!(scale >= 0.0)) return ScriptOutcome::Fail("the time scale must be 0 or more");
  engine_.time().SetTimeScale(static_cast<float>(scale));
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Seed(std::uint64_t seed) {
  engine_.random().Seed(seed);
  return ScriptOutcome::Ok();
}

void ScriptContext::Quit() { engine_.device().Quit(); }

}  // namespace app
