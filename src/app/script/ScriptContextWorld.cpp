// ScriptContext: a finger on the screen, prefabs placed into the scene, the progress record, the
// script's variables and its timeline.

#include <memory>
#include <mutex>
#include <ostream>

#include "app/script/ProgressRecord.h"
#include "app/script/ScriptContext.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {
std::string Quote(std::string_view text) {
  std::string quoted;  // appended, not "'" + string: GCC 12 warns falsely (-Wrestrict) on that form
  return quoted.append("'").append(text).append("'");
}
}  // namespace

// Puts the script's finger, kScriptFinger, down at `point`. Drag and Release act on that same
// finger and fail while fingerDown_ is false, so a script has to touch before it uses either.
ScriptOutcome ScriptContext::Touch(const glm::vec2& point) {
  // A finger still down from an earlier touch is lifted first, as a player's would be.
  if (fingerDown_) engine_.input().EndTouch(kScriptFinger);
  engine_.input().BeginTouch(kScriptFinger, point);
  fingerDown_ = true;
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Drag(const glm::vec2& point) {
  if (!fingerDown_) return ScriptOutcome::Fail("drag needs a finger down: touch first");
  engine_.input().MoveTouch(kScriptFinger, point);
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Release() {
  if (!fingerDown_) return ScriptOutcome::Fail("release needs a finger down: touch first");
  engine_.input().EndTouch(kScriptFinger);
  fingerDown_ = false;
  return ScriptOutcome::Ok();
}

// Finds the middle of a UI object's rectangle, in the form Touch and Drag take. `point` is written
// on success alone; both failures leave it as it was.
ScriptOutcome ScriptContext::ScreenPoint(std::string_view path, glm::vec2& point) const {
  const engine::GameObject* object = FindObject(path);
  if (object == nullptr) return ScriptOutcome::Fail("no object at path " + Quote(path));
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (rect == nullptr)
    return ScriptOutcome::Fail("object " + Quote(path) + " has no RectTransform: it is not on the UI");
  const engine::Rect screen = rect->ScreenRect();
  // Half the size is added to the rect's origin: x 100 and width 40 give 120.
  point = {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
  return ScriptOutcome::Ok();
}

ScriptOutcome ScriptContext::Spawn(std::string_view prefab, const glm::vec3& position, std::string* madePath) {
  std::vector<engine::LoadError> errors;
  engine::GameObject* made = engine_.loader().InstantiatePrefab(prefab, nullptr, errors);
  if (made == nullptr) {
    std::string why;
    // Each load error goes on an indented line of its own. With no errors listed, the message
    // below suggests an unknown prefab instead.
    for (const auto& e : errors) why += "\n  " + e.ToString();
    return ScriptOutcome::Fail("the prefab " + Quote(prefab) + " cannot be built" +
                               (why.empty() ? " (unknown prefab?)" : ":" + why));
  }
  made->transform().SetPosition(position);
  // madePath may be null. When the prefab cannot be built it is left unchanged, because the
  // function has already returned.
  if (madePath != nullptr) *madePath = made->Path();
  return ScriptOutcome::Ok();
}

std::string ScriptContext::Variable(std::string_view name, nlohmann::json& value) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) return "unknown variable $" + std::string(name) + " (set it with let first)";
  value = found->second;
  return {};
}

std::string ScriptContext::SaveField(std::string_view field, nlohmann::json& value) const {
  return ProgressRecord::Read(field, value);
}

std::string ScriptContext::Expand(std::string_view text, std::string& out) const {
  // Text without "${" is copied as it stands, so a plain `$name` in it is not replaced.
  if (text.find("${") == std::string_view::npos) {
    out = text;
    return {};
  }
  return ScriptExpression::Expand(text, *this, out);
}

void ScriptContext::SetOutput(std::ostream& out) { timeline_ = std::make_unique<Timeline>(out); }

void ScriptContext::Print(std::string_view text) {
  // Until SetOutput has made a timeline, the text is dropped without an error.
  if (timeline_) timeline_->Event(GameSeconds(), text);
}

void ScriptContext::PrintLog(std::string text) {
  // The sink sees every line from now on; lines written before the first watch are not reported.
  // (The log's history is no help here: it is cleared, and halved when it grows long.)
  if (!logLines_) {
    // Made on the first call only. Later calls add a watch but no second sink, which would store
    // the same line twice.
    logLines_ = std::make_shared<LogLines>();
    // The sink holds a weak pointer, so it does not keep the buffer alive. Once the context's
    // logLines_ is gone, lock() gives null and the sink ignores the line.
    engine_.log().AddSink([weak = std::weak_ptr<LogLines>(logLines_)](engine::LogLevel level, const std::string& line) {
      if (level < engine::LogLevel::Info) return;
      if (const auto lines = weak.lock()) {
        const std::lock_guard lock(lines->mutex);
        lines->lines.push_back(line);
      }
    });
  }
  logWatches_.push_back(std::move(text));
}

void ScriptContext::PrintLogLines() {
  if (!logLines_) return;
  std::vector<std::string> written;
  {
    // The lock covers just the swap. Matching and printing then work on a private copy, so a
    // thread that logs meanwhile does not wait for them.
    const std::lock_guard lock(logLines_->mutex);
    written.swap(logLines_->lines);
  }
  for (const std::string& line : written)
    for (const std::string& watch : logWatches_)
      if (line.find(watch) != std::string::npos) {
        Print(line);
        // One match is enough: a line that fits several watches is printed once.
        break;
      }
}

}  // namespace app
