/*
 * Goes through the plan's fields that have paths and fills their targets with node indices, -1
 * where nothing was named or found. Problems go to the error sink and the pass carries on, so one
 * run can report many. Actions are also checked against the registry and the components planned
 * for their target. SceneBuilder later turns the indices into object pointers.
 */
#include "engine/scene/ReferenceResolver.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/scene/LoadErrorSink.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

void ReferenceResolver::ResolveAll() {
  for (PlanNode& node : plan_.nodes)
    for (PlanComponent& component : node.components)
      for (PlanField& field : component.fields)
        if (!field.paths.empty()) Resolve(field);
}

void ReferenceResolver::Resolve(PlanField& field) {
  field.targets.clear();
  for (size_t i = 0; i < field.paths.size(); ++i) {
    const auto& path = field.paths[i];
    // A missing path is an empty reference and gives -1 without an error.
    const int target = path ? plan_.Find(field.scope, *path) : -1;
    // Pushed even when -1, so targets[i] belongs to paths[i]; SceneBuilder matches them by
    // position.
    field.targets.push_back(target);
    // One action gives "action 0: ", the third of several list elements "element 2: ", and a lone
    // reference no prefix.
    const std::string element = field.paths.size() > 1 || field.isActionList
                                    ? (field.isActionList ? "action " : "element ") + std::to_string(i) + ": "
                                    : std::string();
    if (path && target < 0) {
      errors_.Add(field.file, field.place,
                  element + "no object at '" + *path + "'" +
                      (field.scope < 0 ? " (paths start at the scene's root objects)"
                                       : " (paths start below the prefab's root; \".\" is the root)"));
      // An unresolved action is not checked further, as CheckAction needs its target node.
      continue;
    }
    if (field.isActionList) CheckAction(field, field.actions[i], static_cast<int>(i), target);
  }
}

void ReferenceResolver::CheckAction(const PlanField& field, const PlanAction& action, int index, int target) {
  const std::string where = "action " + std::to_string(index) + ": ";
  if (action.component == "GameObject") {
    if (action.operation != "SetActive" || action.args.size() != 1 || !action.args[0].is_boolean())
      errors_.Add(field.file, field.place, where + "GameObject only offers SetActive(true or false)");
    return;
  }
  const TypeInfo* type = registry_.Find(action.component);
  if (type == nullptr) {
    errors_.Add(field.file, field.place, where + "unknown component type '" + action.component + "'");
    return;
  }
  const OperationInfo* op = type->FindOperation(action.operation);
  if (op == nullptr) {
    errors_.Add(field.file, field.place, where + type->name + " has no operation '" + action.operation + "'");
    return;
  }
  // No return here: a wrong argument count and a missing component can both be reported for one
  // action.
  if (op->arity != action.args.size())
    errors_.Add(field.file, field.place,
                where + type->name + "." + op->name + " takes " + std::to_string(op->arity) + " argument(s), not " +
                    std::to_string(action.args.size()));
  // Clicks look the component up by its registered name, so the name must match exactly.
  const auto& components = plan_.nodes[static_cast<size_t>(target)].components;
  if (std::none_of(components.begin(), components.end(),
                   [&](const PlanComponent& c) { return c.type == action.component; }))
    errors_.Add(field.file, field.place,
                where + "the target '" + *field.paths[static_cast<size_t>(index)] + "' has no " + action.component);
}

}  // namespace engine
