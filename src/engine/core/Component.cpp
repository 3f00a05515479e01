/*
 * Reaches the world and the engine through the object a component is attached to, so the
 * accessors, Invoke and CancelInvoke need an attached component, while SetEnabled and the
 * coroutine calls also cope without one. Routines and delayed calls are held by the world, not by
 * the component.
 */
#include "engine/core/Component.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
Engine& Component::engine() const { return world().engine(); }
Time& Component::time() const { return engine().time(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && !IsDestroyed() && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is already changed here, so isActiveAndEnabled gives the new answer while the world
  // reacts.
  if (gameObject_ != nullptr) world().OnComponentEnabledChanged(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || IsDestroyPending()) {
    // An unattached component is refused silently: without an object there is no path to report
    // and no engine to log with.
    if (gameObject_ != nullptr)
      engine().log().Warning("routine not started: object '" + gameObject_->Path() + "' is inactive");
    return 0;
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  if (gameObject_ != nullptr) world().routines().Stop(id);
}

void Component::StopAllCoroutines() {
  if (gameObject_ != nullptr) world().routines().StopAll(*this);
}

void Component::Invoke(std::function<void()> call, float seconds) {
  world().calls().Schedule(this, seconds, std::move(call));
}

void Component::Invoke(const std::string& operation, float seconds) {
  Engine& e = engine();
  Invoke(
      [this, operation, &e] {
        // The registry sees the name only when the delay ends, so a failed call is logged then and
        // never reaches the caller of Invoke.
        const std::string error = e.registry().Call(*this, operation, {}, FieldContext{&e});
        if (!error.empty()) e.log().Error("Invoke " + operation + ": " + error);
      },
      seconds);
}

void Component::CancelInvoke() { world().calls().CancelAll(*this); }

}  // namespace engine
