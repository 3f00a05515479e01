#pragma once
// Second pass over a ScenePlan, once every object is known (a reference may name an object written
// further down the file): turns each Ref, RefList and action target path into an object of the plan,
// and checks that each action names an operation its target object really offers.

namespace engine {

class LoadErrorSink;
class Registry;
struct PlanField;
struct PlanAction;
struct ScenePlan;

class ReferenceResolver {
 public:
  ReferenceResolver(const Registry& registry, LoadErrorSink& errors, ScenePlan& plan)
      : registry_(registry), errors_(errors), plan_(plan) {}

  void ResolveAll();

 private:
  void Resolve(PlanField& field);
  void CheckAction(const PlanField& field, const PlanAction& action, int index, int target);

  const Registry& registry_;
  LoadErrorSink& errors_;
  ScenePlan& plan_;
};

}  // namespace engine
