/*
 * Runs actions wired by name in a scene file, and converts that wiring to and from JSON. Read
 * leaves the targets unbound; SceneBuilder fills them once the objects exist, and Invoke then
 * looks up the component and operation by name each time it runs.
 */
#include "engine/scene/ActionList.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

void ActionList::Invoke(Engine& engine) const {
  // Copies: an action may change this list (a click that rewires its own button).
  const auto calls = persistent_;
  // A listener added by one of these calls is first run by the next Invoke.
  const auto listeners = listeners_;
  for (const auto& call : calls) {
    // Null when the object was destroyed and also when no target was ever bound.
    GameObject* target = call.target.Get();
    if (target == nullptr) {
      engine.log().Error("action " + call.component + "." + call.operation + ": target '" + call.targetPath +
                         "' is gone");
      continue;
    }
    if (call.component == "GameObject") {
      if (call.operation == "SetActive" && call.args.size() == 1 && call.args[0].is_boolean())
        target->SetActive(call.args[0].get<bool>());
      else
        engine.log().Error("action on '" + call.targetPath + "': GameObject only offers SetActive(bool)");
      continue;
    }
    Component* component = target->GetComponent(call.component);
    if (component == nullptr) {
      engine.log().Error("action: '" + call.targetPath + "' has no " + call.component);
      continue;
    }
    // Call reports failure as text; an empty string means the operation ran.
    const std::string error = engine.registry().Call(*component, call.operation, call.args, FieldContext{&engine});
    if (!error.empty()) engine.log().Error("action on '" + call.targetPath + "': " + error);
  }
  for (const auto& listener : listeners) listener();
}

nlohmann::json FieldCodec<ActionList>::Write(const ActionList& list) {
  nlohmann::json out = nlohmann::json::array();
  // The bound object is left out: the path is what Read needs to restore the wiring.
  for (const auto& c : list.persistent())
    out.push_back({{"target", c.targetPath}, {"component", c.component}, {"operation", c.operation}, {"args", c.args}});
  return out;
}

ActionList FieldCodec<ActionList>::Read(const nlohmann::json& j, const FieldContext&) {
  if (!j.is_array()) throw FieldError("expected an array of actions");
  ActionList list;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& a = j[i];
    const std::string where = "action " + std::to_string(i) + ": ";
    if (!a.is_object()) throw FieldError(where + "expected an object");
    // contains comes first because operator[] on a const json value is undefined for a missing
    // key. A number as the second action's operation gives "action 1: 'operation' must be a
    // string".
    for (const char* key : {"target", "component", "operation"})
      if (!a.contains(key) || !a[key].is_string()) throw FieldError(where + "'" + key + "' must be a string");
    PersistentCall call;
    call.targetPath = a["target"].get<std::string>();
    call.component = a["component"].get<std::string>();
    call.operation = a["operation"].get<std::string>();
    // Missing args means a call without arguments.
    if (a.contains("args")) {
      if (!a["args"].is_array()) throw FieldError(where + "'args' must be an array");
      for (const auto& arg : a["args"]) call.args.push_back(arg);
    }
    list.AddPersistent(std::move(call));
  }
  return list;
}

}  // namespace engine
