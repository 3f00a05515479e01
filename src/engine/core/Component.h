#pragma once
// A component is behaviour attached to a GameObject. The engine calls its lifecycle hooks in a
// fixed order (docs/update-order.md):
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (or FixedUpdate)
//   FixedUpdate every physics step (deltaTime is the fixed step, 0.02 s)
//   Update, LateUpdate every frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when it is destroyed (only if it was awoken)

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace engine {

class Collider;
struct Collision;
class Engine;
class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies the enabled flag only; the copy is unattached
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  Engine& engine() const;
  Time& time() const;

  // The enabled flag of this component alone (a Behaviour's "enabled").
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Timed routines. Runs the routine up to its first wait right away. Stopped when the object is
  // deactivated or destroyed, or on request. Returns 0 if the object is inactive.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Calls `call` after `seconds` of scaled game time. A later Invoke never cancels an earlier one;
  // destroying this component cancels its pending calls.
  void Invoke(std::function<void()> call, float seconds);
  // Calls the registered operation `operation` of this component after `seconds`.
  void Invoke(const std::string& operation, float seconds);
  void CancelInvoke();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics callbacks; `other` is the collider of the other object (its tag via other.gameObject()).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 private:
  friend class ComponentIndex;
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  std::uint64_t attachOrder_ = 0;  // rank among all components ever attached in the world
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine
