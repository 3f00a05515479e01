/*
 * Forwards a finger's down and up to the action lists wired for them, passing on the engine but
 * not the event data; while enabled() is false, neither list runs.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/core/Registry.h"

namespace engine {

void PointerTrigger::OnPointerDown(const PointerEventData& /*event*/) {
  if (enabled()) onPointerDown.Invoke(engine());
}

void PointerTrigger::OnPointerUp(const PointerEventData& /*event*/) {
  if (enabled()) onPointerUp.Invoke(engine());
}

void PointerTrigger::Register(Registry& registry) {
  registry.Add<PointerTrigger>("PointerTrigger")
      .Field("onPointerDown", &PointerTrigger::onPointerDown)
      .Field("onPointerUp", &PointerTrigger::onPointerUp);
}

}  // namespace engine
