#pragma once
// Fades and locks a whole panel: its alpha multiplies every graphic below it, `interactable` off
// makes every control below it ignore touches, `blocksRaycasts` off lets touches pass through
// it to what lies underneath. Groups nest (alphas multiply) unless ignoreParentGroups is set.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Registry;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups at and above `object` let its controls take touches.
  static bool AllowsInteraction(const GameObject& object);
  // The same in two halves, for a control that keeps the groups above it while the hierarchy
  // stays as it is: the groups at and above `object`, nearest first, each level's end in
  // `levelEnds` (levels without a group are left out), and the answer they give now.
  static void Collect(const GameObject& object, std::vector<CanvasGroup*>& groups, std::vector<size_t>& levelEnds);
  static bool AllowsInteraction(const std::vector<CanvasGroup*>& groups, const std::vector<size_t>& levelEnds);

  static void Register(Registry& registry);
};

}  // namespace engine
