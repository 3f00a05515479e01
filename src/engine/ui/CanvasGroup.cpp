/*
 * Answers whether a control may take touches from the groups at and above it. Collect flattens
 * them into one list, and the overload taking that list reads their flags afresh, so a caller can
 * keep the list while flags change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  std::vector<CanvasGroup*> groups;
  std::vector<size_t> levelEnds;
  Collect(object, groups, levelEnds);
  return AllowsInteraction(groups, levelEnds);
}

void CanvasGroup::Collect(const GameObject& object, std::vector<CanvasGroup*>& groups, std::vector<size_t>& levelEnds) {
  groups.clear();
  levelEnds.clear();
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    const size_t before = groups.size();
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) groups.push_back(g);
    // Two groups on the object, none on its parent and one on the grandparent give ends 2 and 3.
    if (groups.size() != before) levelEnds.push_back(groups.size());
  }
}

bool CanvasGroup::AllowsInteraction(const std::vector<CanvasGroup*>& groups, const std::vector<size_t>& levelEnds) {
  size_t i = 0;
  for (const size_t end : levelEnds) {
    bool stop = false;
    for (; i < end; ++i) {
      const CanvasGroup* g = groups[i];
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      stop = stop || g->ignoreParentGroups;
    }
    // Checked only after the whole level, so an enabled group on the same object can still refuse,
    // whatever the order.
    if (stop) return true;
  }
  return true;
}

void CanvasGroup::Register(Registry& registry) {
  registry.Add<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
