#include "engine/scene/ScenePlan.h"

namespace engine {

namespace {

int FindBelow(const ScenePlan& plan, const std::vector<int>& candidates, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (int index : candidates) {
    const PlanNode& node = plan.nodes[static_cast<size_t>(index)];
    if (node.name != head) continue;
    if (slash == std::string_view::npos) return index;
    // Siblings may share a name: try each until the rest of the path matches.
    if (int found = FindBelow(plan, node.children, path.substr(slash + 1)); found >= 0) return found;
  }
  return -1;
}

}  // namespace

int ScenePlan::Find(int scope, std::string_view path) const {
  if (path.empty()) return -1;
  if (scope >= 0 && path == ".") return scope;
  return FindBelow(*this, scope < 0 ? roots : nodes[static_cast<size_t>(scope)].children, path);
}

}  // namespace engine
