/*
 * Relays the tyre clips' end events from the tyre to the bus: each handler climbs the parents to
 * find a myController and calls its method of the same name. With no bus above, the event is
 * dropped.
 */
#include "game/bus/TyreClipEvents.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/bus/myController.h"

namespace game {

namespace {

myController* BusAbove(engine::Transform& from) {
  // The climb starts at the parent, so a component on the tyre itself is not looked at, and it
  // stops at the first match.
  for (engine::Transform* t = from.parent(); t != nullptr; t = t->parent())
    if (auto* bus = t->gameObject().GetComponent<myController>()) return bus;
  return nullptr;
}

}  // namespace

void TyreClipEvents::FlatTireDone() {
  if (myController* bus = BusAbove(transform())) bus->FlatTireDone();
}

void TyreClipEvents::StupinyTireDone() {
  if (myController* bus = BusAbove(transform())) bus->StupinyTireDone();
}

void TyreClipEvents::Register(engine::Registry& registry) {
  // These strings must equal the event names that TyreChangeAnimations::AddTo puts at the end of
  // the tyre clips.
  registry.Add<TyreClipEvents>("TyreClipEvents")
      .Op("FlatTireDone", &TyreClipEvents::FlatTireDone)
      .Op("StupinyTireDone", &TyreClipEvents::StupinyTireDone);
}

}  // namespace game
