#pragma once
// Makes the objects of a ScenePlan on the main thread: every object of the hierarchy with its roots
// held inactive, then components, field values and references, and only then activation, so each
// Awake sees a complete scene with its references set. On any problem everything made is removed
// again before a single callback has run.

#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;
class LoadErrorSink;
class Transform;
struct FieldInfo;
struct PlanField;
struct PlanNode;
struct ScenePlan;
struct TypeInfo;

class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, LoadErrorSink& errors) : engine_(engine), errors_(errors) {}

  // Builds the plan under `parent` (scene root when null). `rootName`, when given, renames the root
  // objects before activation (prefab copies). `file` names the plan in messages.
  bool Build(const std::string& file, const ScenePlan& plan, Transform* parent, std::vector<GameObject*>* roots,
             const std::string* rootName = nullptr);

 private:
  static bool IsConsistent(const ScenePlan& plan);
  void MakeObjects(const ScenePlan& plan, Transform* parent, std::vector<GameObject*>& made,
                   std::vector<GameObject*>& builtRoots, std::vector<GameObject*>& activeRoots);
  bool MakeComponents(const ScenePlan& plan, const std::vector<GameObject*>& made);
  bool SetField(Component& component, const TypeInfo& type, const PlanField& field,
                const std::vector<GameObject*>& made);

  Engine& engine_;
  LoadErrorSink& errors_;
};

}  // namespace engine
