#pragma once
// A named object in a scene: a Transform, a tag, a layer, an activation flag and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  // Own activation flag, and whether this object and all its ancestors are active (a flag kept up
  // to date by SetActive and re-parenting, so reading it costs nothing).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyActive_ && !IsDestroyed(); }
  void SetActive(bool active);
  // Rank in the world's scene order: objects made later rank higher. Finds list in this order.
  std::uint64_t order() const { return order_; }

  // Adds a component; if the object is active, Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  // Attaches an already made component (used by the scene loader and Instantiate).
  Component& Attach(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) result.push_back(t);
    return result;
  }
  // Searches this object and then its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren(result, includeInactive);
    return result;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  // By registered type name ("GameHandler"); nullptr if none.
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Path from the root, "Root/Child/Leaf".
  std::string Path() const;

 private:
  friend class World;
  friend class Transform;
  // After re-parenting: updates the world's lists of roots and the activation flags below, then
  // runs the activation callbacks if the object became (in)active.
  void OnParentChanged(bool wasRoot, bool wasActiveInHierarchy);
  // Recomputes the activation flag from the own flag and the parent's, and below if it changed.
  void RefreshHierarchyActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* c : GetComponents<T>()) out.push_back(c);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  std::uint64_t order_ = 0;
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;  // activeSelf_ here and on every ancestor
  bool persistent_ = false;      // survives scene loads (DontDestroyOnLoad)
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
