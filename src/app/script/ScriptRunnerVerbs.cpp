// ScriptRunner: what each command does, with its ${...} filled in from the script's variables.

#include <ostream>

#include "app/script/ProgressRecord.h"
#include "app/script/ScriptRunner.h"
#include "app/script/ScriptValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace app {

namespace {
ScriptOutcome FromError(const std::string& error) {
  return error.empty() ? ScriptOutcome::Ok() : ScriptOutcome::Fail(error);
}
}  // namespace

// Runs the commands that cannot redirect the run: no next index is passed in, so jumps belong to
// ExecuteFlow. A field changes meaning with the verb: count goes on as steps, a seed, an on/off
// flag or the clock's first argument.
ScriptOutcome ScriptRunner::ExecuteBasic(const ScriptCommand& c) {
  std::string path;
  if (ScriptOutcome o = Expand(c.path, path); !o.ok()) return o;
  switch (c.verb) {
    case ScriptVerb::Load: return context_.Load(path);
    case ScriptVerb::Step: return context_.Step(c.count);
    case ScriptVerb::StepSeconds: return context_.StepSeconds(c.number);
    case ScriptVerb::Press: return context_.Press(path);
    case ScriptVerb::Set:
    case ScriptVerb::Call: {
      std::vector<nlohmann::json> values;
      if (ScriptOutcome o = Values(c, values); !o.ok()) return o;
      // Set reads front() with no size check, so it relies on the command carrying at least one
      // value; Call hands over the whole list.
      return c.verb == ScriptVerb::Set ? context_.Set(path, c.member, values.front())
                                       : context_.Call(path, c.member, values);
    }
    case ScriptVerb::Get: {
      nlohmann::json value;
      ScriptOutcome outcome = context_.Get(path, c.member, value);
      if (outcome.ok())
        out_ << "get  line " << c.line << ": " << path << " " << c.member << " = " << FormatValue(value) << "\n";
      return outcome;
    }
    case ScriptVerb::Activate: return context_.SetActive(path, true);
    case ScriptVerb::Deactivate: return context_.SetActive(path, false);
    case ScriptVerb::Place: {
      std::string trigger;
      if (ScriptOutcome o = Expand(c.member, trigger); !o.ok()) return o;
      return context_.Place(path, trigger);
    }
    case ScriptVerb::Check: return context_.Check(c.condition);
    case ScriptVerb::WaitUntil: {
      double seconds = 0.0;
      if (ScriptOutcome o = Limit(c, seconds); !o.ok()) return o;
      return context_.WaitUntil(c.condition, seconds);
    }
    case ScriptVerb::TimeScale: return context_.SetTimeScale(c.number);
    case ScriptVerb::Seed: return context_.Seed(static_cast<std::uint64_t>(c.count));
    case ScriptVerb::Back: return context_.PressBack();
    case ScriptVerb::Focus: return context_.SetFocus(c.count != 0);
    case ScriptVerb::Clock: return context_.SetDailyClock(c.count, c.number);
    case ScriptVerb::Echo: {
      std::string text;
      if (ScriptOutcome o = Expand(c.text, text); !o.ok()) return o;
      out_ << text << "\n";
      return ScriptOutcome::Ok();
    }
    case ScriptVerb::Quit:
      context_.Quit();
      quit_ = true;
      return ScriptOutcome::Ok();
    default: return ScriptOutcome::Fail("unknown command");
  }
}

// Handles variables, messages and jumps. If, Else and WaitEach are the verbs that write next; for
// the others the value the caller put there stands.
ScriptOutcome ScriptRunner::ExecuteFlow(const ScriptCommand& c, size_t index, size_t& next) {
  switch (c.verb) {
    case ScriptVerb::Let: {
      nlohmann::json value;
      if (std::string error = c.value.Evaluate(context_, value); !error.empty()) return ScriptOutcome::Fail(error);
      context_.SetVariable(c.text, std::move(value));
      return ScriptOutcome::Ok();
    }
    case ScriptVerb::LetField: {
      std::string path;
      if (ScriptOutcome o = Expand(c.path, path); !o.ok()) return o;
      nlohmann::json value;
      ScriptOutcome outcome = context_.Get(path, c.member, value);
      // The variable changes on a successful read alone, so a failed one leaves its former value
      // in place.
      if (outcome.ok()) context_.SetVariable(c.text, std::move(value));
      return outcome;
    }
    case ScriptVerb::PrintLog: context_.PrintLog(c.text); return ScriptOutcome::Ok();
    case ScriptVerb::Print:
    case ScriptVerb::Stage:
    case ScriptVerb::Fail:
    case ScriptVerb::FailWhen: {
      std::string text;
      if (ScriptOutcome o = Expand(c.text, text); !o.ok()) return o;
      if (c.verb == ScriptVerb::Print) context_.Print(text);
      if (c.verb == ScriptVerb::Stage) stage_ = text;
      if (c.verb == ScriptVerb::Fail) return ScriptOutcome::Fail(text);
      // The message was expanded when the guard is set, not when it trips: with p at 3, "bus ${p}"
      // is stored as "bus 3" and stays so if p changes later.
      if (c.verb == ScriptVerb::FailWhen) context_.AddGuard(c.condition, text);
      return ScriptOutcome::Ok();
    }
    case ScriptVerb::If: {
      const ScriptOutcome check = context_.Check(c.condition);
      // A condition that cannot be evaluated is a fault of the script, not a "no".
      if (check.failed() && check.expected.empty() && check.actual.empty()) return check;
      // A false condition jumps; a true one leaves next alone and the run enters the block. Where
      // there is an Else, the target has to lie past its line, because running an Else jumps again
      // and would skip its block too.
      if (!check.ok()) next = c.jump;
      return ScriptOutcome::Ok();
    }
    case ScriptVerb::Else: next = c.jump; return ScriptOutcome::Ok();
    // WaitEach runs its block itself, through RunRange, so the run goes on behind it. c.jump is
    // the index just past the body: for a command at index 4 with jump 8 the body is 5 to 7 and
    // next is 9.
    case ScriptVerb::WaitEach: next = c.jump + 1; return WaitEach(c, index);
    default: return ScriptOutcome::Ok();  // End
  }
}

// Runs the driving, touch, spawning and saved-record commands. Arguments are resolved first and
// the first one that fails ends the command, so the context is not asked to act on half of them.
ScriptOutcome ScriptRunner::ExecuteWorld(const ScriptCommand& c) {
  switch (c.verb) {
    case ScriptVerb::Drive: {
      std::string bus, route;
      double seconds = 0.0;
      if (ScriptOutcome o = Expand(c.path, bus); !o.ok()) return o;
      if (ScriptOutcome o = Expand(c.member, route); !o.ok()) return o;
      if (ScriptOutcome o = Limit(c, seconds); !o.ok()) return o;
      return context_.Drive(bus, route, c.condition, seconds, static_cast<float>(c.count));
    }
    case ScriptVerb::Halt: {
      std::string bus;
      double seconds = 0.0;
      if (ScriptOutcome o = Expand(c.path, bus); !o.ok()) return o;
      if (ScriptOutcome o = Limit(c, seconds); !o.ok()) return o;
      return context_.Halt(bus, seconds);
    }
    case ScriptVerb::Ranking: {
      std::string ranking;
      if (ScriptOutcome o = Expand(c.path, ranking); !o.ok()) return o;
      return context_.Ranking(ranking, c.number);
    }
    case ScriptVerb::Touch:
    case ScriptVerb::Drag: {
      glm::vec2 point{0.0f};
      // Two values are the point itself, x then y; any other count means the point is looked up
      // from the path, which may fail.
      if (c.values.size() == 2) {
        point = {c.values[0].get<float>(), c.values[1].get<float>()};
      } else {
        std::string path;
        if (ScriptOutcome o = Expand(c.path, path); !o.ok()) return o;
        if (ScriptOutcome o = context_.ScreenPoint(path, point); !o.ok()) return o;
      }
      return c.verb == ScriptVerb::Touch ? context_.Touch(point) : context_.Drag(point);
    }
    case ScriptVerb::Release: return context_.Release();
    case ScriptVerb::Spawn: {
      glm::vec3 at{0.0f};
      // The position is one nested list here, unlike the two separate values of Touch: [[1, 0, 5]]
      // gives x 1, y 0, z 5. Its three entries are read unchecked, so the command must already
      // have that shape.
      if (!c.values.empty()) {
        at = {c.values[0][0].get<float>(), c.values[0][1].get<float>(), c.values[0][2].get<float>()};
      } else {
        std::string path;
        if (ScriptOutcome o = Expand(c.member, path); !o.ok()) return o;
        const engine::GameObject* spot = context_.FindObject(path);
        if (spot == nullptr) return ScriptOutcome::Fail("no object at path '" + path + "' to spawn at");
        at = spot->transform().position();
      }
      return context_.Spawn(c.path, at);
    }
    case ScriptVerb::SetSave: {
      std::vector<nlohmann::json> values;
      if (ScriptOutcome o = Values(c, values); !o.ok()) return o;
      return FromError(ProgressRecord::Write(c.member, values.front()));
    }
    case ScriptVerb::GetSave: {
      nlohmann::json value;
      if (std::string error = ProgressRecord::Read(c.member, value); !error.empty()) return ScriptOutcome::Fail(error);
      out_ << "get  line " << c.line << ": save." << c.member << " = " << FormatValue(value) << "\n";
      return ScriptOutcome::Ok();
    }
    case ScriptVerb::SaveRecord: return FromError(ProgressRecord::Save());
    case ScriptVerb::LoadRecord: return FromError(ProgressRecord::Load());
    default: return ScriptOutcome::Fail("unknown command");
  }
}

// Each item waits for the condition with the variable holding it; the block below runs once for
// each, the moment its condition first holds. An item that names an object is followed by the
// object: the variable reads its path at that moment, so a passenger who sits down inside the bus
// (and so changes path) is still the same passenger.
ScriptOutcome ScriptRunner::WaitEach(const ScriptCommand& c, size_t index) {
  // The list is evaluated once, before the wait: later changes to the variables it came from do
  // not add or remove items.
  nlohmann::json list;
  if (std::string error = c.value.Evaluate(context_, list); !error.empty()) return ScriptOutcome::Fail(error);
  if (!list.is_array()) return ScriptOutcome::Fail("wait each needs a list, got " + FormatValue(list));
  double seconds = 0.0;
  if (ScriptOutcome o = Limit(c, seconds); !o.ok()) return o;
  // value is what the variable is set to, object follows the item if it named one, and done keeps
  // its block from running twice.
  struct Item {
    nlohmann::json value;
    engine::Ref<engine::GameObject> object;
    bool done = false;
  };
  std::vector<Item> items;
  for (const auto& value : list) {
    Item item{value, {}, false};
    if (value.is_string()) item.object = context_.FindObject(value.get<std::string>());
    items.push_back(std::move(item));
  }
  double waited = 0.0;
  // One pass tests the unfinished items in list order, then lets game time advance. Items are
  // tested before the limit, so a limit of 0 still gives them one try.
  while (true) {
    ScriptOutcome last = ScriptOutcome::Ok();
    std::string waiting;
    for (Item& item : items) {
      if (item.done) continue;
      // Gone objects keep the path they last had: `absent ${p}` holds for them.
      if (item.object) item.value = item.object->Path();
      context_.SetVariable(c.text, item.value);
      const ScriptOutcome check = context_.Check(c.condition);
      if (check.ok()) {
        item.done = true;
        // The body starts at once, with the variable still on this item, so later items in the
        // pass are tested against whatever the body did. Time the body spends leaves waited
        // untouched.
        if (ScriptOutcome body = RunRange(index + 1, c.jump); !body.ok()) return body;
        continue;
      }
      // As in If, a failed check without expected and actual could not be evaluated, so the wait
      // ends here instead of running to its limit.
      if (check.expected.empty() && check.actual.empty()) return check;
      last = check;
      waiting += (waiting.empty() ? "" : ", ") + ScriptExpression::Text(item.value);
    }
    // An empty list gets here on the first pass and succeeds without waiting.
    if (waiting.empty()) return ScriptOutcome::Ok();
    // The slack takes up rounding in a sum of frame times: ten times 0.1 s adds up to
    // 0.9999999999999999, which has to count as reaching a limit of 1 s.
    if (waited + 1e-9 >= seconds) {
      // last is the check of the last unmet item in list order, so expected and actual speak of
      // that one while the message names the unmet items together.
      last.message = "not within " + FormatValue(seconds) + " s of game time; still waiting for " + waiting;
      return last;
    }
    if (ScriptOutcome frame = context_.Advance(waited); !frame.ok()) return frame;
  }
}

}  // namespace app
