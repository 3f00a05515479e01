#pragma once
// Wired actions for a finger going down on a UI element and coming up again: a button that works
// while it is held (a wash button, a horn). The element needs a graphic that takes touches.

#include "engine/core/Component.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Registry;

class PointerTrigger : public Component, public PointerHandler {
 public:
  ActionList onPointerDown;  // the finger came down on the element
  ActionList onPointerUp;    // that finger was lifted, wherever it is now

  unsigned HandledPointerEvents() const override { return PointerEvents::Press; }
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  static void Register(Registry& registry);
};

}  // namespace engine
