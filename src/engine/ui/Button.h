#pragma once
// A button: a tap on it (press and release over it) runs onClick, the operations wired in the
// scene file first, then the listeners added in code.

#include "engine/scene/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Registry;

class Button : public Selectable {
 public:
  ActionList onClick;

  // What a tap does: when the button is interactable and active in the hierarchy, runs onClick
  // and returns true; otherwise does nothing and returns false. Scripts press buttons with this.
  bool Press();

  unsigned HandledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Click; }
  void OnPointerClick(const PointerEventData&) override { Press(); }

  static void Register(Registry& registry);
};

}  // namespace engine
