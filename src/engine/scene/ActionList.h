#pragma once
// A list of actions a button click or an animation event triggers: operations wired by name in
// the scene file ("call GameHandler.LevelPassed on the object Controller"), then listeners added
// in code.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine {

class Engine;

struct PersistentCall {
  std::string targetPath;  // object path as written in the scene file
  std::string component;   // registered component type, or "GameObject" for SetActive
  std::string operation;
  std::vector<nlohmann::json> args;
  Ref<GameObject> target;  // bound by the scene loader after every object exists
};

class ActionList {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistent(PersistentCall call) { persistent_.push_back(std::move(call)); }
  std::vector<PersistentCall>& persistent() { return persistent_; }
  const std::vector<PersistentCall>& persistent() const { return persistent_; }
  size_t size() const { return persistent_.size() + listeners_.size(); }

  // Runs the wired operations in order, then the listeners. A call whose target is gone or whose
  // operation fails is reported in the log and skipped; the others still run.
  void Invoke(Engine& engine) const;

 private:
  std::vector<PersistentCall> persistent_;
  std::vector<std::function<void()>> listeners_;
};

// Scene JSON: [{"target": "Canvas/Panel", "component": "GameHandler", "operation": "Home", "args": []}]
template <>
struct FieldCodec<ActionList> {
  static nlohmann::json Write(const ActionList& list);
  static ActionList Read(const nlohmann::json& j, const FieldContext& context);
};

}  // namespace engine
