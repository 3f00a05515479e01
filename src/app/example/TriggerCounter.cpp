/*
 * Counts trigger entries and exits separately, and on entry also records and logs the visitor's
 * name, which an exit leaves in place.
 */
#include "app/example/TriggerCounter.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace app {

void TriggerCounter::OnTriggerEnter(engine::Collider& other) {
  ++enters;
  lastVisitor = other.gameObject().name();
  engine().log().Info(gameObject().name() + ": " + lastVisitor + " entered");
}

void TriggerCounter::OnTriggerExit(engine::Collider& other) {
  (void)other;
  ++exits;
}

}  // namespace app
