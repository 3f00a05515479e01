#pragma once
// The world's components listed by the type they are asked for, in scene order (the order of
// their objects' creation, then the order they were attached to their object). A type gets its
// list the first time a find asks for it; from then on every attached component that is of that
// type joins it, and destroyed ones leave it when the world sweeps them away. Finds read a list
// instead of testing every component of the scene.

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

class ComponentIndex {
 public:
  struct Entry {
    Component* component;
    void* typed;  // the component as the listed type
    std::uint64_t objectOrder;
    std::uint64_t attachOrder;
  };

  // Every live (not yet swept) component that is a T, in scene order; destroyed ones that are not
  // swept yet are still listed. `objects` are the world's objects, read on the type's first use.
  template <class T>
  const std::vector<Entry>& Of(const std::vector<std::shared_ptr<GameObject>>& objects) {
    return Of(
        typeid(T), [](Component& c) -> void* { return dynamic_cast<T*>(&c); }, objects);
  }

  // A component was attached to a live object: it joins the lists of the types it is.
  void Add(Component& component);
  // Drops every destroyed component from the lists.
  void Sweep();
  void Clear();
  // How many types have a list (a type is listed once a find has asked for it).
  size_t listCount() const { return lists_.size(); }

 private:
  using Match = void* (*)(Component&);
  struct List {
    Match match;
    std::vector<Entry> entries;
  };
  const std::vector<Entry>& Of(const std::type_info& type, Match match,
                               const std::vector<std::shared_ptr<GameObject>>& objects);
  static void Insert(std::vector<Entry>& entries, const Entry& entry);

  std::unordered_map<std::type_index, List> lists_;
  // The same lists by the address of their type_info: one pointer compare on the common path.
  std::unordered_map<const std::type_info*, List*> byAddress_;
};

}  // namespace engine
