#pragma once
// Fades and locks a whole panel: its alpha multiplies every graphic below it, `interactable` off
// makes every control below it ignore touches, `blocksRaycasts` off lets touches pass through
// it to what lies underneath. Groups nest (alphas multiply) unless ignoreParentGroups is set.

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

  static void Register(Registry& registry);
};

}  // namespace engine
