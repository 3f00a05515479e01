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

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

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
  std::uint8_t hooks_ = 0;         // FrameHooks of its type, set as it is attached
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
};

// The per-frame hooks a component type overrides, as bits. A frame pass of the world visits only
// the components whose type overrides a hook that pass can run; the others would only run empty
// hooks there. Types the registry does not know count as overriding them all.
struct FrameHooks {
  static constexpr std::uint8_t kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8, kAll = 15;

  // From the type alone: a hook that no class between T and Component declares is Component's own.
  template <std::derived_from<Component> T>
  static constexpr std::uint8_t Of() {
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Start), Hook>) hooks |= kStart;
    if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= kFixedUpdate;
    if (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= kUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= kLateUpdate;
    return hooks;
  }
};

}  // namespace engine
