/*
 * Keeps the world's look-up indexes and cached active state in step with changes to an object's
 * name, tag, parent and active flag. Each real change tells the world through Changed, and
 * activation is passed on to OnActivated or OnDeactivated only once the cached flags of the whole
 * subtree are up to date.
 */
#include "engine/core/GameObject.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  const bool root = transform_.parent() == nullptr;
  // The index entry is removed under the old name and added under the new one, so the name must
  // change between the two calls. Only root objects are in this index.
  if (root) world_->index_.RemoveRoot(*this, name_);
  name_ = std::move(name);
  if (root) world_->index_.AddRoot(*this, name_);
  world_->Changed();
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  world_->index_.RemoveTagged(*this, tag_);
  tag_ = std::move(tag);
  world_->index_.AddTagged(*this, tag_);
  world_->Changed();
}

void GameObject::RefreshHierarchyActive() {
  const Transform* parent = transform_.parent();
  // Reads the parent's cached flag instead of walking up the tree, so the parent must be refreshed
  // first; the recursion below goes from parent to child for that reason.
  const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().hierarchyActive_);
  // The children depend on this flag alone from above, so when it is unchanged the subtree needs
  // no visit.
  if (now == hierarchyActive_) return;
  hierarchyActive_ = now;
  world_->Changed();
  for (Transform* child : transform_.children()) child->gameObject().RefreshHierarchyActive();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || IsDestroyed()) return;
  const bool parentActive = transform_.parent() == nullptr || transform_.parent()->gameObject().activeInHierarchy();
  activeSelf_ = active;
  RefreshHierarchyActive();
  // Under an inactive parent only activeSelf_ changes; it takes effect when the parent becomes
  // active and refreshes its children.
  if (!parentActive) return;  // hierarchy activation unchanged
  if (active)
    world_->OnActivated(*this);
  else
    world_->OnDeactivated(*this);
}

// Runs after the transform has its new parent; the arguments tell the state before the move, which
// can no longer be read from it.
void GameObject::OnParentChanged(bool wasRoot, bool wasActiveInHierarchy) {
  const bool root = transform_.parent() == nullptr;
  if (wasRoot && !root) world_->index_.RemoveRoot(*this, name_);
  if (!wasRoot && root) world_->index_.AddRoot(*this, name_);
  world_->Changed();
  RefreshHierarchyActive();
  const bool now = activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now)
    world_->OnActivated(*this);
  else
    world_->OnDeactivated(*this);
}

Component& GameObject::Attach(std::shared_ptr<Component> component) {
  Component& result = *component;
  // Set before the world is told, since the world and the component's own accessors reach the
  // object through it.
  result.gameObject_ = this;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(result);
  return result;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const Registry& registry = world_->engine().registry();
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    // Compares the registered name of the component's own type, so asking for a base type's name
    // does not find a derived one. Types the registry does not know are passed over.
    const TypeInfo* info = registry.Find(*c);
    if (info != nullptr && info->name == typeName) return c.get();
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  // Builds from the object upwards: for C under B under root A, the path grows from "C" to "B/C"
  // to "A/B/C".
  for (const Transform* t = transform_.parent(); t != nullptr; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace engine
