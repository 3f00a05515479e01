#pragma once
// The world's objects by tag, and its root objects by name, each list in scene order (the order
// the objects were made). Kept up to date as objects are made, tagged, renamed and re-parented;
// destroyed objects stay listed until the world sweeps them away. Find-by-tag and find-by-path
// read these lists instead of comparing the name or tag of every object in the scene.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class ObjectIndex {
 public:
  const std::vector<GameObject*>& WithTag(std::string_view tag) const { return Lookup(byTag_, tag); }
  const std::vector<GameObject*>& RootsNamed(std::string_view name) const { return Lookup(rootsByName_, name); }

  void AddTagged(GameObject& object, std::string_view tag) { Insert(byTag_, tag, object); }
  void RemoveTagged(GameObject& object, std::string_view tag) { Remove(byTag_, tag, object); }
  void AddRoot(GameObject& object, std::string_view name) { Insert(rootsByName_, name, object); }
  void RemoveRoot(GameObject& object, std::string_view name) { Remove(rootsByName_, name, object); }

  // Drops every destroyed object from the lists.
  void Sweep();
  void Clear();
  // Entries over all lists (a destroyed object counts until it is swept).
  size_t size() const;

 private:
  using Lists = std::map<std::string, std::vector<GameObject*>, std::less<>>;
  static const std::vector<GameObject*>& Lookup(const Lists& lists, std::string_view key);
  static void Insert(Lists& lists, std::string_view key, GameObject& object);
  static void Remove(Lists& lists, std::string_view key, GameObject& object);
  static void Sweep(Lists& lists);

  Lists byTag_;
  Lists rootsByName_;
};

}  // namespace engine
