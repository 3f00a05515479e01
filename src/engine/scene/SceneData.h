#pragma once
// A scene or prefab file, read and checked but not yet built into objects.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {

struct ScenePlan;

struct SceneData {
  std::string name;  // scene or prefab name, as asked for
  std::string file;  // where it came from, for error messages
  nlohmann::ordered_json root;
  // The checked form that SceneLoader::Build makes objects from, set by the loader's Prepare calls;
  // without it Build reads and checks `root` itself.
  std::shared_ptr<const ScenePlan> plan;
};

}  // namespace engine
