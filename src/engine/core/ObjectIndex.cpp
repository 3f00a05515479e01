/*
 * Keeps two maps of object lists, one by tag and one by root name, and runs both through the same
 * static helpers. Each list stays sorted by order(), and a key whose list runs empty is erased.
 * The entries are plain pointers that own nothing, so Sweep has to run while the destroyed objects
 * are still in memory.
 */
#include "engine/core/ObjectIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
const std::vector<GameObject*> kNone;

bool MadeBefore(const GameObject* a, const GameObject* b) { return a->order() < b->order(); }
}  // namespace

const std::vector<GameObject*>& ObjectIndex::Lookup(const Lists& lists, std::string_view key) {
  auto it = lists.find(key);
  return it == lists.end() ? kNone : it->second;
}

void ObjectIndex::Insert(Lists& lists, std::string_view key, GameObject& object) {
  auto it = lists.find(key);
  if (it == lists.end()) it = lists.emplace(std::string(key), std::vector<GameObject*>()).first;
  std::vector<GameObject*>& list = it->second;
  // Mostly a new object, which goes last.
  if (list.empty() || MadeBefore(list.back(), &object)) {
    list.push_back(&object);
    return;
  }
  // With orders 2, 5, 9 in the list, adding 7 lands before 9, while adding 5 again finds itself
  // and changes nothing.
  auto at = std::lower_bound(list.begin(), list.end(), &object, MadeBefore);
  if (at != list.end() && *at == &object) return;
  list.insert(at, &object);
}

void ObjectIndex::Remove(Lists& lists, std::string_view key, GameObject& object) {
  auto it = lists.find(key);
  if (it == lists.end()) return;
  std::erase(it->second, &object);
  // Erasing the key destroys its vector, so a reference obtained from Lookup must not be held
  // across a Remove or Sweep.
  if (it->second.empty()) lists.erase(it);
}

void ObjectIndex::Sweep(Lists& lists) {
  for (auto it = lists.begin(); it != lists.end();) {
    std::erase_if(it->second, [](const GameObject* o) { return o->IsDestroyed(); });
    it = it->second.empty() ? lists.erase(it) : std::next(it);
  }
}

void ObjectIndex::Sweep() {
  Sweep(byTag_);
  Sweep(rootsByName_);
}

void ObjectIndex::Clear() {
  byTag_.clear();
  rootsByName_.clear();
}

size_t ObjectIndex::size() const {
  size_t n = 0;
  for (const auto& [key, list] : byTag_) n += list.size();
  for (const auto& [key, list] : rootsByName_) n += list.size();
  return n;
}

}  // namespace engine
