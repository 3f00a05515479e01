#pragma once
// Fields and operations of an object's components by "Type.name", through the registry. Two
// types are built in because every object has them without registering anything:
//   Transform   position, localPosition, eulerAngles, localEulerAngles, localScale, lossyScale (read)
//   GameObject  name, activeSelf, activeInHierarchy (read), tag, layer
// Reference fields read as the target's object path (null when empty) and are set from a path.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class ObjectMembers {
 public:
  explicit ObjectMembers(engine::Engine& engine) : engine_(engine) {}

  // Each returns an error text, empty on success.
  std::string Read(engine::GameObject& object, std::string_view member, nlohmann::json& value) const;
  std::string Write(engine::GameObject& object, std::string_view member, const nlohmann::json& value) const;
  std::string Call(engine::GameObject& object, std::string_view member, const std::vector<nlohmann::json>& args) const;

 private:
  engine::Engine& engine_;
};

}  // namespace app
