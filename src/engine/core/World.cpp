/*
 * Runs the life of game objects: makes and copies them, wakes their components, calls the frame
 * hooks and takes them down again. Attaching a component enters it in the index by type and in the
 * pass lists its hooks call for; the frame phases walk those lists and skip what is disabled or
 * due for destruction. Destroy without a delay marks and queues, and DestroyPending later runs the
 * callbacks and gives up ownership. Since a callback may itself create, disable or destroy things,
 * loops around callbacks go by index and state is tested again afterwards. Changes move version_
 * on, so kept find results can be refreshed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A component that throws is reported and the frame goes on, as in any game engine.
template <class Fn>
void Guarded(Log& log, const Component& component, const char* hook, Fn&& fn) {
  // The second catch takes thrown values that do not derive from std::exception; without it they
  // would leave the frame loop and the remaining components would miss their turn.
  try {
    fn();
  } catch (const std::exception& e) {
    log.Error(std::string("exception in ") + hook + " of '" + component.gameObject().Path() + "': " + e.what());
  } catch (...) {
    log.Error(std::string("unknown exception in ") + hook + " of '" + component.gameObject().Path() + "'");
  }
}

template <class Fn>
void ForEachInSubtree(GameObject& root, Fn&& fn) {
  fn(root);
  // Index loop: a callback may add children.
  for (size_t i = 0; i < root.transform().children().size(); ++i)
    ForEachInSubtree(root.transform().children()[i]->gameObject(), fn);
}
}  // namespace

World::World(Engine& engine) : engine_(engine), routines_(engine.time(), engine.log()), calls_(engine.time()) {}

// Clearing in the destructor body lets OnDisable and OnDestroy run while the schedulers and
// indexes, which DestroyNow uses, still exist.
World::~World() { Clear(); }

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& result = *object;
  // The reference was taken before the shared pointer is moved into objects_, and it stays valid
  // when that vector grows because the object itself lives on the heap.
  result.order_ = nextObjectOrder_++;
  objects_.push_back(std::move(object));
  index_.AddTagged(result, result.tag_);
  // Every object begins as a root, so it is entered under its name here even when it gets a parent
  // a few lines below.
  index_.AddRoot(result, result.name_);
  Changed();
  // Without keeping the world pose, the identity local pose stays and the object lands exactly on
  // its parent.
  if (parent != nullptr) result.transform().SetParent(parent, false);
  return result;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  std::vector<std::pair<const GameObject*, GameObject*>> copies;
  // Copy the hierarchy with the root held inactive, so that no callback sees a half-made copy.
  auto copy = [&](auto& self, const GameObject& source, Transform* into) -> GameObject& {
    GameObject& made = CreateObject(source.name(), into);
    made.SetTag(source.tag_);
    made.layer_ = source.layer_;
    // Only the copy's root is made directly under the given parent, so this comparison picks it
    // out. While it is inactive, attaching clones below it wakes none of them.
    made.activeSelf_ = into == parent ? false : source.activeSelf_;
    made.RefreshHierarchyActive();
    made.transform().SetLocalPosition(source.transform().localPosition());
    made.transform().SetLocalRotation(source.transform().localRotation());
    made.transform().SetLocalScale(source.transform().localScale());
    copies.emplace_back(&source, &made);
    for (const auto& c : source.components_) {
      if (c->IsDestroyed()) continue;
      const TypeInfo* info = engine_.registry().Find(*c);
      if (info == nullptr || !info->clone) {
        engine_.log().Error("Instantiate: a component of '" + source.Path() + "' cannot be copied");
        continue;
      }
      made.Attach(info->clone(*c));
    }
    for (Transform* child : source.transform().children())
      if (!child->gameObject().IsDestroyed()) self(self, child->gameObject(), &made.transform());
    return made;
  };
  GameObject& root = copy(copy, original, parent);
  // The copied local pose was relative to the original's parent, which the copy lacks. With an
  // unrotated, unscaled parent at (10,0,0) and a local position of (1,0,0), the copy is moved to
  // (11,0,0). The scale stays the local one.
  if (parent == nullptr) {
    root.transform().SetPosition(original.transform().position());
    root.transform().SetRotation(original.transform().rotation());
  }
  root.SetName(original.name() + "(Clone)");

  const ObjectMap map = [&copies](GameObject* from) -> GameObject* {
    for (const auto& [source, made] : copies)
      if (source == from) return made;
    // An object outside the copied hierarchy maps to itself, so such references are shared with
    // the original.
    return from;
  };
  // Remapping waits until the whole hierarchy exists, because a field may refer to an object that
  // was copied later than its own component.
  for (const auto& [source, made] : copies)
    for (const auto& c : made->components_)
      if (const TypeInfo* info = engine_.registry().Find(*c))
        for (const FieldInfo& field : info->fields)
          if (field.remap) field.remap(*c, map);

  // Waking comes last: with an active original, Awake and OnEnable find references remapped and
  // the name final. A copy of an inactive original stays asleep.
  root.SetActive(original.activeSelf());
  return root;
}

void World::Destroy(GameObject& object, float seconds) {
  if (seconds > 0.0f) {
    // The Ref lets the delayed call find out that the object went away in the meantime and do
    // nothing. When it fires, it takes the immediate path below, so the object still waits for the
    // next DestroyPending.
    Ref<GameObject> ref(object);
    calls_.Schedule(nullptr, seconds, [this, ref] {
      if (ref) Destroy(*ref.Get());
    });
    return;
  }
  // A repeated request is ignored. A child whose ancestor is already queued is pending too, so it
  // gets no queue entry of its own.
  if (object.IsDestroyPending() || object.IsDestroyed()) return;
  MarkDestroyPending(object);
  destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component, float seconds) {
  if (seconds > 0.0f) {
    Ref<Component> ref(component);
    calls_.Schedule(nullptr, seconds, [this, ref] {
      if (ref) Destroy(*ref.Get());
    });
    return;
  }
  if (component.IsDestroyPending() || component.IsDestroyed()) return;
  component.destroyPending_ = true;
  destroyQueue_.push_back(&component);
}

void World::MarkDestroyPending(GameObject& object) {
  // Marking the whole subtree at once makes the frame passes skip its components for the rest of
  // the frame, though OnDisable and OnDestroy have not run yet.
  ForEachInSubtree(object, [](GameObject& o) {
    o.destroyPending_ = true;
    for (auto& c : o.components_) c->destroyPending_ = true;
  });
}

// The flag goes on the root, whichever object was passed, and IsPersistent reads it from there. An
// object moved under another root follows that root's flag.
void World::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().persistent_ = true; }

bool World::IsPersistent(const GameObject& object) const {
  const Transform* t = &object.transform();
  while (t->parent() != nullptr) t = t->parent();
  return t->gameObject().persistent_;
}

GameObject* World::FindByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Several roots may share a name, so a root without the rest of the path does not end the
  // search. For "A/B/C" the head is "A", and each such root is asked for "B/C".
  for (GameObject* o : index_.RootsNamed(head)) {
    if (o->IsDestroyed()) continue;
    if (slash == std::string_view::npos) return o;
    if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* found = FindByPath(nameOrPath);
    return found && found->activeInHierarchy() ? found : nullptr;
  }
  // A plain name matches at any depth, and the object made first wins.
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->name() == nameOrPath && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (GameObject* o : index_.WithTag(tag))
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> result;
  for (GameObject* o : index_.WithTag(tag))
    if (o->activeInHierarchy()) result.push_back(o);
  return result;
}

std::vector<GameObject*> World::RootObjects() const {
  // The result is a snapshot in creation order, so callers can destroy or detach the roots while
  // they go through it.
  std::vector<GameObject*> result;
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->transform().parent() == nullptr) result.push_back(o.get());
  return result;
}

// --- Activation ---------------------------------------------------------------------------

void World::Activate(Component& c) {
  if (c.IsDestroyed() || !c.gameObject().activeInHierarchy()) return;
  // Awake runs once in a component's life, the first time its object is active, even if the
  // component is disabled. The flag is set first, so an Awake that throws is not repeated.
  if (!c.awoken_) {
    c.awoken_ = true;
    Guarded(engine_.log(), c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have disabled the component, switched off its object or already led to OnEnable
  // through a nested call, so everything is tested afresh.
  if (c.enabled_ && !c.enableCalled_ && !c.IsDestroyed() && c.gameObject().activeInHierarchy()) {
    c.enableCalled_ = true;
    Guarded(engine_.log(), c, "OnEnable", [&] { c.OnEnable(); });
    Changed();  // OnEnable may change what a find picks (the vehicle enabled last)
  }
}

void World::Deactivate(Component& c) {
  // Keeps OnDisable paired with an earlier OnEnable. Clearing the flag before the callback makes a
  // nested Deactivate do nothing.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  Guarded(engine_.log(), c, "OnDisable", [&] { c.OnDisable(); });
  Changed();
}

void World::OnActivated(GameObject& object) {
  // Parents are visited before children. The active test is made on arrival at each object,
  // because a callback run earlier in the walk may have turned it off.
  auto visit = [this](auto& self, GameObject& o) -> void {
    if (!o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.components_.size(); ++i) Activate(*o.components_[i]);
    for (size_t i = 0; i < o.transform().children().size(); ++i) self(self, o.transform().children()[i]->gameObject());
  };
  visit(visit, object);
}

void World::OnDeactivated(GameObject& object) {
  auto visit = [this](auto& self, GameObject& o) -> void {
    for (size_t i = 0; i < o.components_.size(); ++i) Deactivate(*o.components_[i]);
    // Routines stop after the OnDisable calls, so one that OnDisable starts on this object is
    // stopped as well.
    routines_.StopAll(o);
    for (size_t i = 0; i < o.transform().children().size(); ++i) {
      GameObject& child = o.transform().children()[i]->gameObject();
      // A child whose own flag is off was not active before either, so it and its subtree have
      // nothing to turn off.
      if (child.activeSelf_) self(self, child);
    }
  };
  visit(visit, object);
}

void World::OnComponentAttached(Component& component) {
  component.attachOrder_ = nextAttachOrder_++;
  const TypeInfo* info = engine_.registry().Find(component);
  // A type that is not registered is taken to have every hook, which costs empty calls but misses
  // none.
  const std::uint8_t hooks = info ? info->hooks : FrameHooks::kAll;
  component.hooks_ = hooks;
  using H = FrameHooks;
  // Start sets the started flag that LateUpdate waits for: a type with a LateUpdate is started in
  // every pass that would start it, even with empty hooks otherwise.
  if (hooks & (H::kStart | H::kLateUpdate)) passes_.start.push_back(&component);
  // A type with only Update goes into the update list alone. One with only Start goes into start,
  // fixedUpdate and update, so whichever pass reaches it first starts it. One with only LateUpdate
  // goes into all four.
  if (hooks & (H::kStart | H::kFixedUpdate | H::kLateUpdate)) passes_.fixedUpdate.push_back(&component);
  if (hooks & (H::kStart | H::kUpdate | H::kLateUpdate)) passes_.update.push_back(&component);
  if (hooks & H::kLateUpdate) passes_.lateUpdate.push_back(&component);
  byType_.Add(component);
  Changed();
  if (!clearing_) Activate(component);
}

void World::OnComponentEnabledChanged(Component& component) {
  Changed();
  if (component.enabled_)
    Activate(component);
  else
    Deactivate(component);
}

// --- Frame phases -------------------------------------------------------------------------

template <class Fn>
void World::ForEachLive(const std::vector<Component*>& pass, Fn&& fn) {
  // Components attached during the pass wait for the next frame.
  const size_t count = pass.size();
  // Attaching a component may reallocate the list, so it is read by index. The state is tested
  // just before each call, so a component that an earlier one disabled or destroyed in this same
  // pass is left out.
  for (size_t i = 0; i < count; ++i) {
    Component* c = pass[i];
    if (c->IsDestroyed() || c->IsDestroyPending() || !c->enableCalled_) continue;
    fn(*c);
  }
}

template <class Drop>
void World::DropFromPasses(Drop&& drop) {
  for (auto* pass : {&passes_.start, &passes_.fixedUpdate, &passes_.update, &passes_.lateUpdate})
    std::erase_if(*pass, drop);
}

void World::StartPending() {
  ForEachLive(passes_.start, [this](Component& c) {
    // Started components stay in the list, and this flag is what keeps Start from running twice.
    if (c.started_) return;
    c.started_ = true;
    Guarded(engine_.log(), c, "Start", [&] { c.Start(); });
  });
}

void World::FixedUpdate() {
  ForEachLive(passes_.fixedUpdate, [this](Component& c) {
    // A component enabled since StartPending gets its Start here, directly before its first
    // FixedUpdate.
    if (!c.started_) {
      c.started_ = true;
      Guarded(engine_.log(), c, "Start", [&] { c.Start(); });
      // Start may have disabled the component, and then its FixedUpdate must not follow.
      if (!c.enableCalled_) return;
    }
    Guarded(engine_.log(), c, "FixedUpdate", [&] { c.FixedUpdate(); });
  });
}

void World::Update() {
  ForEachLive(passes_.update, [this](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      Guarded(engine_.log(), c, "Start", [&] { c.Start(); });
      if (!c.enableCalled_) return;
    }
    Guarded(engine_.log(), c, "Update", [&] { c.Update(); });
  });
}

void World::LateUpdate() {
  ForEachLive(passes_.lateUpdate, [this](Component& c) {
    // A component attached during this frame's Update pass has not been started yet, so its first
    // LateUpdate comes in a later frame.
    if (c.started_) Guarded(engine_.log(), c, "LateUpdate", [&] { c.LateUpdate(); });
  });
}

// --- Destruction --------------------------------------------------------------------------

void World::DestroyNow(Component& c) {
  if (c.IsDestroyed()) return;
  Deactivate(c);
  // OnDestroy is owed only to a component that had its Awake. Routines and calls are stopped after
  // it, which also catches those begun in the last callbacks, and the destroyed flag comes last so
  // the component still counts as live inside them.
  if (c.awoken_) Guarded(engine_.log(), c, "OnDestroy", [&] { c.OnDestroy(); });
  routines_.StopAll(c);
  calls_.CancelAll(c);
  c.destroyed_ = true;
  Changed();
}

void World::DestroyNow(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Marks again, because children or components may have been added since the object was queued.
  MarkDestroyPending(object);
  if (object.activeInHierarchy()) OnDeactivated(object);
  // By now the whole active subtree has had OnDisable, so no OnDestroy runs while a sibling or
  // child is still enabled.
  ForEachInSubtree(object, [this](GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) DestroyNow(*o.components_[i]);
  });
  // Leaves the surviving parent, which must not keep a pointer to an object about to go. The
  // descendants stay attached and go with it.
  object.transform().SetParent(nullptr, true);
  ForEachInSubtree(object, [](GameObject& o) { o.destroyed_ = true; });
  Changed();
}

// Must run while the destroyed objects still exist, since both indexes hold plain pointers to
// them.
void World::SweepIndexes() {
  byType_.Sweep();
  index_.Sweep();
}

void World::DestroyPending() {
  // OnDestroy may ask for more destruction; the queue is drained until empty.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* target = destroyQueue_[i];
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      DestroyNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyNow(*component);
    }
  }
  const bool any = !destroyQueue_.empty();
  destroyQueue_.clear();
  if (!any) return;

  // Drop what was destroyed. Components go first: they point at their objects.
  SweepIndexes();
  DropFromPasses([](Component* c) { return c->IsDestroyed(); });
  // Takes single destroyed components out of objects that live on; those of destroyed objects go
  // with their owner below.
  for (auto& o : objects_) {
    if (o->IsDestroyed()) continue;
    auto& list = o->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->IsDestroyed(); }), list.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->IsDestroyed(); }),
                 objects_.end());
}

void World::DestroyScene() {
  // Only roots are tested, so a persistent flag covers everything beneath it.
  for (GameObject* root : RootObjects())
    if (!root->persistent_) Destroy(*root);
  DestroyPending();
}

void World::ActivateTogether(const std::vector<GameObject*>& roots) {
  // The flags are set directly instead of through SetActive, which keeps the waking for the second
  // loop.
  for (GameObject* root : roots) {
    root->activeSelf_ = true;
    root->RefreshHierarchyActive();
  }
  // An Awake may deactivate or destroy a later root; the checks see that.
  for (GameObject* root : roots)
    if (root->activeSelf_ && root->activeInHierarchy()) OnActivated(*root);
}

void World::DiscardObjectsSince(size_t mark) {
  // The mark is an index into objects_, which grows at its end: with a mark of 10 and three
  // objects made since, entries 10 to 12 go. No DestroyPending may remove objects in between, or
  // the indexes would shift.
  if (mark >= objects_.size()) return;
  std::unordered_set<const GameObject*> discarded;
  for (size_t i = mark; i < objects_.size(); ++i) {
    discarded.insert(objects_[i].get());
    // Setting the flags by hand bypasses DestroyNow and with it every callback.
    objects_[i]->destroyed_ = true;
    for (auto& c : objects_[i]->components_) c->destroyed_ = true;
  }
  // The discarded part's roots leave the objects they were made under.
  for (size_t i = mark; i < objects_.size(); ++i) {
    Transform& t = objects_[i]->transform();
    if (t.parent() != nullptr && discarded.count(&t.parent()->gameObject()) == 0) t.SetParent(nullptr, false);
  }
  // Their components were attached last, so they are the tail of each pass: erasing them moves no
  // component that a running frame pass still has to visit.
  DropFromPasses([&](Component* c) { return discarded.count(&c->gameObject()) != 0; });
  SweepIndexes();
  Changed();
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(mark), objects_.end());
}

void World::Clear() {
  // Persistent roots are included here. What the callbacks create meanwhile may be left over, and
  // is dropped below without callbacks.
  for (GameObject* root : RootObjects()) Destroy(*root);
  DestroyPending();
  // From here until the end, a component that gets attached is listed but not woken.
  clearing_ = true;
  byType_.Clear();
  index_.Clear();
  objects_.clear();
  passes_ = Passes();
  Changed();
  clearing_ = false;
}

}  // namespace engine
