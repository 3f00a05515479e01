#pragma once
// A scene or prefab after reading and checking: a flat list of objects in creation order (every
// parent before its children), prefab instances expanded and overrides applied. The planner fills
// it, the reference resolver turns its object paths into node indices, and the builder makes
// objects from it, as many times as asked. Types and fields are kept by name, so a plan stays
// valid whatever is registered later.

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FieldInfo;
struct TypeInfo;

struct PlanAction {
  std::string component;  // registered type, or "GameObject"
  std::string operation;
  std::vector<nlohmann::ordered_json> args;
};

struct PlanField {
  std::string name;
  const FieldInfo* info = nullptr;  // while reading only
  std::string file;                 // the file it was written in (an override comes from the instancing file)
  std::string place;                // "Object/Path [Type.field]" in that file
  int scope = -1;                   // where its paths start: a node index, or -1 for the scene's root objects
  nlohmann::json value;             // value fields, ActionLists included
  std::vector<std::optional<std::string>> paths;  // Ref (one), RefList, or each action's target
  std::vector<PlanAction> actions;                // ActionList fields
  std::vector<int> targets;                       // resolved paths, -1 for null
  bool isActionList = false;
};

struct PlanComponent {
  std::string type;
  const TypeInfo* info = nullptr;  // while reading only
  bool enabled = true;
  std::string file;
  std::string place;  // "Object/Path [Type]"
  std::vector<PlanField> fields;
};

struct PlanNode {
  int parent = -1;
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  std::vector<PlanComponent> components;
  std::vector<int> children;
};

struct ScenePlan {
  std::vector<PlanNode> nodes;
  std::vector<int> roots;

  // The node at `path` ("A/B/C": names, first match that leads on) below node `scope`, or among
  // the root objects when scope is -1; "." is the scope node itself. -1 when there is none.
  int Find(int scope, std::string_view path) const;
};

}  // namespace engine
