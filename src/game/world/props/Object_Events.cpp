/*
 * Passes the enable and disable callbacks, and a delayed request, on to action lists wired in the
 * scene, and skips lists that are empty.
 */
#include "game/world/props/Object_Events.h"

#include "engine/core/Registry.h"

namespace game {

void Object_Events::OnEnable() {
  if (On_Enable.size() > 0) On_Enable.Invoke(engine());
}

void Object_Events::OnDisable() {
  if (On_Disable.size() > 0) On_Disable.Invoke(engine());
}

void Object_Events::Delay_event() {
  Invoke(
      [this] {
        // The size is tested when the delay ends, so the list counts as it stands then.
        if (Delay_Event.size() > 0) Delay_Event.Invoke(engine());
      },
      Delay_time);
}

void Object_Events::Register(engine::Registry& registry) {
  using C = Object_Events;
  registry.Add<C>("Object_Events")
      .Field("On_Enable", &C::On_Enable)
      .Field("On_Disable", &C::On_Disable)
      .Field("Delay_time", &C::Delay_time)
      .Field("Delay_Event", &C::Delay_Event)
      .Op("Delay_event", &C::Delay_event);
}

}  // namespace game
