/*
 * Answers finds by type from lists that are filled once from the scene's objects and then kept up
 * by Add and Sweep. lists_ owns the lists, and byAddress_ points into it as a shortcut. The first
 * fill appends in the order it is given, while Insert places later components by object order and
 * then attach order.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<ComponentIndex::Entry>& ComponentIndex::Of(const std::type_info& type, Match match,
                                                             const std::vector<std::shared_ptr<GameObject>>& objects) {
  if (auto it = byAddress_.find(&type); it != byAddress_.end()) return it->second->entries;
  // One type can have type_info objects at several addresses, so a miss above may still find its
  // list here, already filled.
  auto [it, made] = lists_.try_emplace(std::type_index(type));
  List& list = it->second;
  if (made) {
    list.match = match;
    for (const auto& o : objects)
      for (const auto& c : o->components())
        if (!c->IsDestroyed())
          if (void* typed = match(*c)) list.entries.push_back({c.get(), typed, o->order(), c->attachOrder_});
  }
  // Elements of an unordered_map do not move when it rehashes, so the pointer holds while the list
  // is not erased.
  byAddress_[&type] = &list;
  return list.entries;
}

void ComponentIndex::Insert(std::vector<Entry>& entries, const Entry& entry) {
  // Mostly a new object's component, which goes last.
  auto later = [](const Entry& a, const Entry& b) {
    return a.objectOrder != b.objectOrder ? a.objectOrder < b.objectOrder : a.attachOrder < b.attachOrder;
  };
  if (entries.empty() || later(entries.back(), entry)) {
    entries.push_back(entry);
    return;
  }
  // With (1, 4) and (3, 5) listed as object and attach order, (1, 6) goes between them.
  entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, later), entry);
}

void ComponentIndex::Add(Component& component) {
  const GameObject& object = component.gameObject();
  for (auto& [type, list] : lists_)
    if (void* typed = list.match(component))
      Insert(list.entries, {&component, typed, object.order(), component.attachOrder_});
}

void ComponentIndex::Sweep() {
  for (auto& [type, list] : lists_)
    std::erase_if(list.entries, [](const Entry& e) { return e.component->IsDestroyed(); });
}

// The emptied lists stay, as byAddress_ points at them. Of does not fill them a second time, so
// new entries come through Add.
void ComponentIndex::Clear() {
  for (auto& [type, list] : lists_) list.entries.clear();
}

}  // namespace engine
