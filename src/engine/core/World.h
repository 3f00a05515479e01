#pragma once
// Every live GameObject, the lifecycle calls into their components, and the clocks that wake
// routines and scheduled calls. Objects are owned here; everything else holds Refs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectIndex.h"
#include "engine/routines/CallScheduler.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Engine;

class World {
 public:
  explicit World(Engine& engine);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Engine& engine() const { return engine_; }

  // Makes an active object; under `parent` when given (local pose at identity).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Copies `original` with its children and components (names get "(Clone)" on the copy's root);
  // references inside the copied hierarchy point to the copies.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  // Destroys at the end of this frame, or after `seconds` of scaled time.
  void Destroy(GameObject& object, float seconds = 0.0f);
  void Destroy(Component& component, float seconds = 0.0f);
  // Keeps a root object (with its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);
  bool IsPersistent(const GameObject& object) const;

  // Finds an active object by name, or by a "Root/Child" path from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  // Finds an object by path from a root, active or not.
  GameObject* FindByPath(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The finds by type list in scene order (objects in the order they were made, then each one's
  // components in attach order) and cost what the answer costs: they read the world's lists by
  // type, not every component of the scene. Disabled components are found; with includeInactive,
  // so are those of inactive objects.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const ComponentIndex::Entry& e : byType_.Of<T>(objects_))
      if (Listed(e, includeInactive)) return static_cast<T*>(e.typed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> result;
    for (const ComponentIndex::Entry& e : byType_.Of<T>(objects_))
      if (Listed(e, includeInactive)) result.push_back(static_cast<T*>(e.typed));
    return result;
  }
  // Goes up whenever the answer of a find may have changed: a component attached, enabled,
  // disabled or destroyed, an object activated or deactivated in the hierarchy, re-parented,
  // renamed or re-tagged. A component that keeps what it found each frame finds again when this
  // moved on since.
  std::uint64_t version() const { return version_; }
  // Moves version() on for a change the world cannot see that decides what a find of a
  // component's own picks (a garage making another bus the player's).
  void MarkChanged() { Changed(); }
  std::vector<GameObject*> RootObjects() const;
  size_t objectCount() const { return objects_.size(); }

  RoutineScheduler& routines() { return routines_; }
  CallScheduler& calls() { return calls_; }

  // Frame phases, called by the engine's frame loop in this order.
  void StartPending();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void DestroyPending();

  // Destroys every object that does not survive scene loads, right away (scene change).
  void DestroyScene();

  // Scene building (the scene loader). Turns on the own activation flag of every one of `roots`,
  // held inactive while their hierarchies were made, before any callback runs: each Awake then
  // sees all of them active.
  void ActivateTogether(const std::vector<GameObject*>& roots);
  // Removes at once every object made since objectCount() was `mark` (a build that failed half-way),
  // as if it had never been made. None of them may have been active yet: no callback runs.
  void DiscardObjectsSince(size_t mark);
  // Destroys everything (engine shutdown).
  void Clear();

 private:
  friend class GameObject;
  friend class Component;
  // Activation changes, from GameObject::SetActive and Component::SetEnabled.
  void OnActivated(GameObject& object);
  void OnDeactivated(GameObject& object);
  void OnComponentAttached(Component& component);
  void OnComponentEnabledChanged(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void MarkDestroyPending(GameObject& object);
  template <class Fn>
  void ForEachLive(const std::vector<Component*>& pass, Fn&& fn);
  template <class Drop>
  void DropFromPasses(Drop&& drop);
  static bool Listed(const ComponentIndex::Entry& e, bool includeInactive) {
    const GameObject& o = e.component->gameObject();
    return !e.component->IsDestroyed() && !o.IsDestroyed() && (includeInactive || o.activeInHierarchy());
  }
  void Changed() { ++version_; }
  // Drops destroyed components and objects from the lists the finds read.
  void SweepIndexes();

  Engine& engine_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  // The components each frame pass visits, in attach order: those whose type overrides a hook
  // the pass can run (Start, or the pass's own hook, or LateUpdate, which only runs once started).
  struct Passes {
    std::vector<Component*> start, fixedUpdate, update, lateUpdate;
  };
  Passes passes_;
  std::vector<Object*> destroyQueue_;
  RoutineScheduler routines_;
  CallScheduler calls_;
  mutable ComponentIndex byType_;  // made per type on the first find of that type
  ObjectIndex index_;              // objects by tag, roots by name
  std::uint64_t nextObjectOrder_ = 1;
  std::uint64_t nextAttachOrder_ = 1;
  std::uint64_t version_ = 0;
  bool clearing_ = false;
};

}  // namespace engine
