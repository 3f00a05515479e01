/*
 * Turns a plan into live objects in four steps: create the objects, attach their components, set
 * the fields, then activate the roots together. The made list ties the steps: made[i] is the
 * object for plan.nodes[i], so parent and target indices become pointers by lookup. Problems go to
 * the error sink. If a component or field fails, the new objects are discarded and Build returns
 * false, so the caller gets the whole plan or nothing.
 */
#include "engine/scene/SceneBuilder.h"

#include <exception>
#include <typeindex>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/LoadErrorSink.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

namespace {

GameObject* At(const std::vector<GameObject*>& made, int index) {
  // -1 stands for an empty or unresolved reference.
  return index < 0 ? nullptr : made[static_cast<size_t>(index)];
}

}  // namespace

// MakeObjects and At index without bounds checks, so this must pass first. Node 2 may have parent
// -1, 0 or 1; parent 2 or 3 is refused because that object would not exist yet. Targets may point
// forwards, since fields are set after the objects are made.
bool SceneBuilder::IsConsistent(const ScenePlan& plan) {
  const auto count = static_cast<int>(plan.nodes.size());
  for (int i = 0; i < count; ++i) {
    const PlanNode& node = plan.nodes[static_cast<size_t>(i)];
    if (node.parent < -1 || node.parent >= i) return false;  // parents come first
    for (const PlanComponent& c : node.components)
      for (const PlanField& f : c.fields)
        for (int t : f.targets)
          if (t < -1 || t >= count) return false;
  }
  return true;
}

bool SceneBuilder::Build(const std::string& file, const ScenePlan& plan, Transform* parent,
                         std::vector<GameObject*>* roots, const std::string* rootName) {
  if (!IsConsistent(plan)) {
    errors_.Add(file, "", "the prepared scene is inconsistent");
    return false;
  }
  World& world = engine_.world();
  // Taken before the first object is created, so a failed build can discard just what it added.
  const size_t mark = world.objectCount();
  std::vector<GameObject*> made;
  std::vector<GameObject*> builtRoots;
  std::vector<GameObject*> activeRoots;
  MakeObjects(plan, parent, made, builtRoots, activeRoots);
  if (!MakeComponents(plan, made)) {
    // Nothing has been active yet, so no component hears of its brief existence.
    world.DiscardObjectsSince(mark);
    return false;
  }
  if (rootName != nullptr)
    for (GameObject* root : builtRoots) root->SetName(*rootName);
  world.ActivateTogether(activeRoots);
  // Appended on success only; entries already in the caller's list stay.
  if (roots != nullptr) roots->insert(roots->end(), builtRoots.begin(), builtRoots.end());
  return true;
}

void SceneBuilder::MakeObjects(const ScenePlan& plan, Transform* parent, std::vector<GameObject*>& made,
                               std::vector<GameObject*>& builtRoots, std::vector<GameObject*>& activeRoots) {
  World& world = engine_.world();
  made.reserve(plan.nodes.size());
  for (const PlanNode& node : plan.nodes) {
    // A parent inside the plan was made earlier in this loop; plan roots go below the caller's
    // parent.
    Transform* into = node.parent < 0 ? parent : &made[static_cast<size_t>(node.parent)]->transform();
    GameObject& object = world.CreateObject(node.name, into);
    if (node.parent < 0) {
      // Roots stay inactive until everything is in place; below them only the flag changes.
      object.SetActive(false);
      builtRoots.push_back(&object);
      // A root the plan marks inactive is left out here and so is not passed to ActivateTogether.
      if (node.active) activeRoots.push_back(&object);
    } else {
      object.SetActive(node.active);
    }
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalEulerAngles(node.rotation);
    object.transform().SetLocalScale(node.scale);
    made.push_back(&object);
  }
}

bool SceneBuilder::MakeComponents(const ScenePlan& plan, const std::vector<GameObject*>& made) {
  const Registry& registry = engine_.registry();
  bool ok = true;
  // Every component exists before any field is set: references may point at later objects.
  struct Pending {
    Component* component;
    const TypeInfo* type;
    const PlanComponent* plan;
  };
  std::vector<Pending> pending;
  for (size_t i = 0; i < plan.nodes.size(); ++i) {
    for (const PlanComponent& c : plan.nodes[i].components) {
      const TypeInfo* type = registry.Find(c.type);
      if (type == nullptr || !type->create) {
        errors_.Add(c.file, c.place, "component type '" + c.type + "' cannot be made");
        // Carries on so that later problems are reported in the same run.
        ok = false;
        continue;
      }
      std::shared_ptr<Component> component = type->create();
      component->SetEnabled(c.enabled);
      // Attach hands the component to its object; the pointer kept here serves the field pass
      // below.
      pending.push_back({&made[i]->Attach(std::move(component)), type, &c});
    }
  }
  // SetField stands left of && so that it runs even after an earlier failure.
  for (const Pending& p : pending)
    for (const PlanField& field : p.plan->fields) ok = SetField(*p.component, *p.type, field, made) && ok;
  return ok;
}

bool SceneBuilder::SetField(Component& component, const TypeInfo& type, const PlanField& field,
                            const std::vector<GameObject*>& made) {
  auto fail = [&](const std::string& message) {
    errors_.Add(field.file, field.place, message);
    return false;
  };
  const FieldInfo* info = type.FindField(field.name);
  if (info == nullptr) return fail(type.name + " has no field '" + field.name + "'");
  switch (info->kind) {
    case FieldInfo::Kind::Value: {
      try {
        info->set(component, field.value, FieldContext{&engine_});
      } catch (const std::exception& e) {
        return fail(e.what());
      }
      if (!field.isActionList) return true;
      // The cast below is unchecked, so the field's type is compared first.
      if (info->valueType != std::type_index(typeid(ActionList)) || !info->address)
        return fail("not a list of actions");
      // The actions' objects, found when the file was read, are bound now that they exist.
      auto& calls = static_cast<ActionList*>(info->address(component))->persistent();
      // Reading made one call from each array entry and the resolver one target from each path;
      // binding by position needs equal counts.
      if (calls.size() != field.targets.size()) return fail("the actions do not match their targets");
      for (size_t i = 0; i < calls.size(); ++i) calls[i].target = At(made, field.targets[i]);
      return true;
    }
    case FieldInfo::Kind::Ref: {
      if (field.targets.size() != 1) return fail("a single reference was expected");
      // -1 marks a single reference; list elements pass their position instead.
      const std::string error = info->bind(component, -1, At(made, field.targets[0]));
      return error.empty() || fail(error);
    }
    case FieldInfo::Kind::RefList: {
      // Resized first so that each position exists when it is bound. Targets 4, -1 and 7 bind
      // made[4], null and made[7].
      info->resize(component, field.targets.size());
      bool ok = true;
      for (size_t i = 0; i < field.targets.size(); ++i) {
        const std::string error = info->bind(component, static_cast<int>(i), At(made, field.targets[i]));
        if (!error.empty()) ok = fail("element " + std::to_string(i) + ": " + error);
      }
      return ok;
    }
  }
  return false;
}

}  // namespace engine
