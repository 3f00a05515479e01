#pragma once
// A scene or prefab file, read and checked but not yet built into objects.

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

struct SceneData {
  std::string name;  // scene or prefab name, as asked for
  std::string file;  // where it came from, for error messages
  nlohmann::ordered_json root;
};

}  // namespace engine
