#include "engine/core/GameObject.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return !IsDestroyed();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || IsDestroyed()) return;
  const bool parentActive = transform_.parent() == nullptr || transform_.parent()->gameObject().activeInHierarchy();
  activeSelf_ = active;
  if (!parentActive) return;  // hierarchy activation unchanged
  if (active)
    world_->OnActivated(*this);
  else
    world_->OnDeactivated(*this);
}

void GameObject::OnHierarchyActivationMaybeChanged(bool wasActiveInHierarchy) {
  const bool now = activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now)
    world_->OnActivated(*this);
  else
    world_->OnDeactivated(*this);
}

Component& GameObject::Attach(std::shared_ptr<Component> component) {
  Component& result = *component;
  result.gameObject_ = this;
  components_.push_back(std::move(component));
  world_->OnComponentAttached(result);
  return result;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const Registry& registry = world_->engine().registry();
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    const TypeInfo* info = registry.Find(*c);
    if (info != nullptr && info->name == typeName) return c.get();
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.parent(); t != nullptr; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace engine
