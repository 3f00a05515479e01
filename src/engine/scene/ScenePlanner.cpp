/*
 * Turns a parsed scene or prefab document into the flat node list of a ScenePlan, recording
 * problems and reading on where it can. ReadObject adds a node, fills it and recurses through
 * ReadChildren; an object with a "prefab" key goes to ReadInstance, which reads the prefab's root
 * in its place and lays the instance's own keys over it. A FileScope travels down the recursion
 * with the file for messages, the node where reference paths start and the chain of prefabs being
 * expanded. Nodes are passed by index, because plan_.nodes grows and may move its elements.
 */
#include "engine/scene/ScenePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeindex>

#include "engine/core/Registry.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/LoadErrorSink.h"
#include "engine/scene/SceneLimits.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Plain objects and prefab instances share this list; ReadObject refuses "overrides" on a plain
// object separately.
constexpr const char* kObjectKeys[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                       "scale", "components", "children", "prefab", "overrides"};
constexpr const char* kComponentKeys[] = {"type", "enabled", "fields"};
constexpr const char* kActionKeys[] = {"target", "component", "operation", "args"};
constexpr int kLayerCount = 32;

// Taking the array by reference keeps its length N, so a key list can grow without a count to
// update.
template <size_t N>
bool IsOneOf(const std::string& key, const char* const (&keys)[N]) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

// Writes out only when all three numbers are good, so a bad vector leaves the node's earlier value
// in place.
bool ReadVec3(const Json& j, glm::vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  glm::vec3 v;
  for (size_t i = 0; i < 3; ++i) {
    if (!j[i].is_number()) return false;
    // Checked as a double first: a value past the float range has no float to become.
    const double d = j[i].get<double>();
    // For example 1e39 is a finite double but lies above the float maximum of about 3.4e38, so it
    // is refused.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    v[static_cast<glm::length_t>(i)] = static_cast<float>(d);
  }
  out = v;
  return true;
}

// A slash separates the parts of an object path, so a name holding one could never be matched by
// ScenePlan::Find. The type test comes first because get_ref throws on a value that is not a
// string.
bool IsPlainName(const Json& j) {
  return j.is_string() && !j.get_ref<const std::string&>().empty() &&
         j.get_ref<const std::string&>().find('/') == std::string::npos;
}

std::string Join(const std::vector<std::string>& parts, const std::string& last) {
  std::string out;
  for (const auto& p : parts) out += p + " -> ";
  return out + last;
}

std::string Child(const std::string& parentPlace, const std::string& name) {
  return parentPlace.empty() ? name : parentPlace + "/" + name;
}

// A field replaces an earlier one of the same name: an instance's override wins over the prefab.
void SetField(PlanComponent& component, PlanField field) {
  // The whole PlanField is replaced, including its file, place and scope. An overriding reference
  // is therefore looked up from the instancing file's starting node, not from the prefab's root.
  // The field keeps its position in the list.
  for (PlanField& f : component.fields)
    if (f.name == field.name) {
      f = std::move(field);
      return;
    }
  component.fields.push_back(std::move(field));
}

// One element of a Ref or RefList field: {"ref": "Path/To/Object"} or null.
bool ReadRef(const Json& j, std::optional<std::string>& out) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  // contains must come before j["ref"]: on a const object operator[] requires the key to exist.
  if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string()) return false;
  out = j["ref"].get<std::string>();
  return true;
}

}  // namespace

void ScenePlanner::Error(const std::string& file, const std::string& place, std::string message) {
  errors_.Add(file, place, std::move(message));
}

void ScenePlanner::ReadScene(const std::string& file, const Json& document) {
  if (!document.is_object()) {
    Error(file, "", "a scene file is an object {\"objects\": [...]}");
    return;
  }
  // Unknown keys are reported without stopping, so the objects below are still checked in the same
  // pass.
  for (const auto& [key, value] : document.items())
    if (key != "objects") Error(file, "", "unknown key '" + key + "' (a scene file holds \"objects\")");
  const auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) {
    Error(file, "", "\"objects\" must be an array of objects");
    return;
  }
  // A root of -1 makes reference paths in this file start among the scene's root objects.
  const FileScope scope{file, -1, {}};
  for (size_t i = 0; i < objects->size(); ++i) {
    if (!(*objects)[i].is_object())
      Error(file, "objects[" + std::to_string(i) + "]", "expected an object");
    else
      ReadObject((*objects)[i], -1, scope, "", 1);
  }
}

void ScenePlanner::ReadPrefab(const std::string& name, const std::string& file, const Json& document) {
  if (!CheckPrefab(file, document)) return;
  // The prefab's own name opens the chain, so an instance of it anywhere below is caught as
  // including itself. The node count is the index its root is about to get.
  const FileScope scope{file, static_cast<int>(plan_.nodes.size()), {name}};
  ReadObject(*document.find("root"), -1, scope, "", 1);
}

// Used both for a prefab read on its own and for one placed by an instance. A true result
// guarantees that "root" exists and is an object, which callers rely on when they dereference
// find("root").
bool ScenePlanner::CheckPrefab(const std::string& file, const Json& document) {
  if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) {
    Error(file, "", "a prefab file is an object {\"root\": {...}}");
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : document.items())
    if (key != "root") {
      Error(file, "", "unknown key '" + key + "' (a prefab file holds \"root\")");
      ok = false;
    }
  return ok;
}

const ScenePlanner::PrefabFile& ScenePlanner::Prefab(const std::string& name) {
  // The entry is made before loading and stays even when loading fails, so further instances of a
  // broken prefab do not read the file again. Callers keep the returned reference while nested
  // prefabs add entries, so the container must not move its elements on insertion.
  auto [it, inserted] = prefabs_.try_emplace(name);
  PrefabFile& prefab = it->second;
  if (inserted && files_.Load("prefabs", name, prefab.file, prefab.document, errors_))
    prefab.ok = CheckPrefab(prefab.file, prefab.document);
  return prefab;
}

// Appends a node with default values and links it to its parent, or to the roots when parent is
// negative. Since a node is added before its children are read, parents come first in the list.
// Returns -1 once the object limit is reached.
int ScenePlanner::NewNode(int parent, const std::string& file, const std::string& place) {
  if (plan_.nodes.size() >= scene_limits::kMaxObjects) {
    // Reported once; tooMany_ then makes ReadObject return early for whatever is left.
    if (!tooMany_) Error(file, place, "more than " + std::to_string(scene_limits::kMaxObjects) + " objects");
    tooMany_ = true;
    return -1;
  }
  const int index = static_cast<int>(plan_.nodes.size());
  plan_.nodes.emplace_back();
  plan_.nodes.back().parent = parent;
  if (parent < 0)
    plan_.roots.push_back(index);
  else
    plan_.nodes[static_cast<size_t>(parent)].children.push_back(index);
  return index;
}

// Returns the index of the node made, or -1 when none was. Problems with keys or the name do not
// stop it, so the rest of the object is still checked.
int ScenePlanner::ReadObject(const Json& j, int parent, const FileScope& scope, const std::string& parentPlace,
                             int depth) {
  if (tooMany_ || errors_.full()) return -1;
  const auto name = j.find("name");
  const bool named = name != j.end();
  // Instances leave before the checks below: ReadInstance tests the keys itself, and the depth is
  // tested when it reads the prefab's root.
  if (j.contains("prefab")) return ReadInstance(j, parent, scope, parentPlace, depth);

  const std::string place = Child(parentPlace, named && IsPlainName(*name) ? name->get<std::string>() : "GameObject");
  if (named && !IsPlainName(*name)) Error(scope.file, place, "\"name\" must be a non-empty string without '/'");
  // Returning before the children are read is what bounds the recursion.
  if (depth > scene_limits::kMaxObjectDepth) {
    Error(scope.file, place,
          "objects nested deeper than " + std::to_string(scene_limits::kMaxObjectDepth) +
              " levels (prefab instances count as a level)");
    return -1;
  }
  for (const auto& [key, value] : j.items())
    if (!IsOneOf(key, kObjectKeys)) Error(scope.file, place, "unknown key '" + key + "'");
  if (j.contains("overrides")) Error(scope.file, place, "\"overrides\" only apply to a prefab instance");

  const int node = NewNode(parent, scope.file, place);
  if (node < 0) return -1;
  if (named && IsPlainName(*name)) plan_.nodes[static_cast<size_t>(node)].name = name->get<std::string>();
  ReadPose(j, node, scope.file, place);
  if (const auto it = j.find("components"); it != j.end()) ReadComponents(*it, node, scope, place);
  if (const auto it = j.find("children"); it != j.end()) ReadChildren(*it, node, scope, place, depth);
  return node;
}

// ReadObject calls this only when "prefab" is present, so the find below cannot miss. The instance
// gets no node of its own: the prefab's root becomes its node and is returned.
int ScenePlanner::ReadInstance(const Json& j, int parent, const FileScope& scope, const std::string& parentPlace,
                               int depth) {
  const Json& prefabName = *j.find("prefab");
  const auto name = j.find("name");
  const bool named = name != j.end() && IsPlainName(*name);
  std::string place = Child(parentPlace, named                    ? name->get<std::string>()
                                         : prefabName.is_string() ? prefabName.get<std::string>()
                                                                  : "?");
  if (name != j.end() && !named) Error(scope.file, place, "\"name\" must be a non-empty string without '/'");
  for (const auto& [key, value] : j.items())
    if (!IsOneOf(key, kObjectKeys)) Error(scope.file, place, "unknown key '" + key + "'");
  if (!prefabName.is_string()) {
    Error(scope.file, place, "\"prefab\" must be the name of a prefab file");
    return -1;
  }
  const std::string prefab = prefabName.get<std::string>();
  // Only prefabs on the way down to this instance are compared, so two instances side by side are
  // fine. With "Bus" holding "Door" and "Door" holding "Bus", the message ends in "Bus -> Door ->
  // Bus".
  if (std::find(scope.prefabs.begin(), scope.prefabs.end(), prefab) != scope.prefabs.end()) {
    Error(scope.file, place, "prefab '" + prefab + "' includes itself: " + Join(scope.prefabs, prefab));
    return -1;
  }
  const PrefabFile& file = Prefab(prefab);
  if (!file.ok) {
    Error(scope.file, place, "prefab '" + prefab + "' cannot be placed (see the problems of its file)");
    return -1;
  }

  // The next node made is the prefab's root, so the node count is its index: with 5 nodes in the
  // plan it becomes node 5, and paths inside the prefab start there.
  FileScope inner{file.file, static_cast<int>(plan_.nodes.size()), scope.prefabs};
  inner.prefabs.push_back(prefab);
  // The extra level also bounds prefabs whose root is itself an instance, which nest without
  // adding nodes. An instance at depth 3 has its prefab root read at depth 4.
  const int node = ReadObject(*file.document.find("root"), parent, inner, "", depth + 1);
  if (node < 0) return -1;

  // The instance's own keys override the prefab root's.
  if (named) plan_.nodes[static_cast<size_t>(node)].name = name->get<std::string>();
  // An unnamed instance takes the prefab root's name. Its place may change here from
  // "vehicles/Bus" to "Bus", which is the name object paths use.
  place = Child(parentPlace, plan_.nodes[static_cast<size_t>(node)].name);
  ReadPose(j, node, scope.file, place);
  // Overrides come before the instance's own components and children, so they can reach only what
  // the prefab brought. All three use the outer scope: their messages name the instancing file,
  // and their paths start at its root.
  if (const auto it = j.find("overrides"); it != j.end()) ReadOverrides(*it, node, scope, place);
  if (const auto it = j.find("components"); it != j.end()) ReadComponents(*it, node, scope, place);
  if (const auto it = j.find("children"); it != j.end()) ReadChildren(*it, node, scope, place, depth);
  return node;
}

// Changes only what the given keys name. ReadInstance relies on this when it calls it a second
// time on the prefab's root: an instance with just "position" keeps the prefab's rotation, scale,
// tag and layer.
void ScenePlanner::ReadPose(const Json& j, int index, const std::string& file, const std::string& place) {
  PlanNode& node = plan_.nodes[static_cast<size_t>(index)];
  if (const auto it = j.find("tag"); it != j.end()) {
    if (it->is_string())
      node.tag = it->get<std::string>();
    else
      Error(file, place, "\"tag\" must be a string");
  }
  if (const auto it = j.find("layer"); it != j.end()) {
    // A number written as 5.0 is not an integer here and is refused. An unsigned value too large
    // for 64 signed bits turns negative in the conversion and fails the lower bound.
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < kLayerCount)
      node.layer = it->get<int>();
    else
      Error(file, place, "\"layer\" must be a whole number from 0 to " + std::to_string(kLayerCount - 1));
  }
  if (const auto it = j.find("active"); it != j.end()) {
    if (it->is_boolean())
      node.active = it->get<bool>();
    else
      Error(file, place, "\"active\" must be true or false");
  }
  const std::pair<const char*, glm::vec3*> vectors[] = {
      {"position", &node.position}, {"rotation", &node.rotation}, {"scale", &node.scale}};
  for (const auto& [key, target] : vectors)
    if (const auto it = j.find(key); it != j.end() && !ReadVec3(*it, *target))
      Error(file, place, std::string("\"") + key + "\" must be an array of 3 numbers");
}

// Appends to the components the node already has, so those added by an instance follow the
// prefab's. An entry that is malformed or of unknown type is reported and skipped, and the next
// one is read.
void ScenePlanner::ReadComponents(const Json& list, int node, const FileScope& scope, const std::string& place) {
  if (!list.is_array()) {
    Error(scope.file, place, "\"components\" must be an array");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    const std::string where = place + " [components[" + std::to_string(i) + "]]";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      Error(scope.file, where, "expected an object {\"type\": \"ComponentName\", \"fields\": {...}}");
      continue;
    }
    const std::string type = c["type"].get<std::string>();
    PlanComponent component;
    component.type = type;
    component.file = scope.file;
    component.place = place + " [" + type + "]";
    component.info = registry_.Find(type);
    if (component.info == nullptr) {
      Error(scope.file, component.place, "unknown component type '" + type + "'");
      continue;
    }
    // Reading goes on after this error, so problems in the component's fields are listed too.
    if (!component.info->create) Error(scope.file, component.place, "'" + type + "' cannot be made from a file");
    for (const auto& [key, value] : c.items())
      if (!IsOneOf(key, kComponentKeys)) Error(scope.file, component.place, "unknown key '" + key + "'");
    if (const auto it = c.find("enabled"); it != c.end()) {
      if (it->is_boolean())
        component.enabled = it->get<bool>();
      else
        Error(scope.file, component.place, "\"enabled\" must be true or false");
    }
    auto& components = plan_.nodes[static_cast<size_t>(node)].components;
    components.push_back(std::move(component));
    // The index is taken from the node's list, not from i: when a prefab brought two components,
    // the instance's first one has i = 0 but index 2.
    if (const auto it = c.find("fields"); it != c.end()) ReadFields(*it, node, components.size() - 1, scope, place);
  }
}

// Serves both a component's own "fields" and overrides of an existing component. The scope is that
// of the file in which the values are written, whichever file the component came from.
void ScenePlanner::ReadFields(const Json& fields, int node, size_t index, const FileScope& scope,
                              const std::string& place) {
  // This reference holds for the whole loop because reading fields adds neither nodes nor
  // components.
  PlanComponent& component = plan_.nodes[static_cast<size_t>(node)].components[index];
  const TypeInfo& type = *component.info;
  if (!fields.is_object()) {
    Error(scope.file, place + " [" + type.name + "]", "\"fields\" must be an object {\"field\": value}");
    return;
  }
  for (const auto& [key, value] : fields.items()) {
    PlanField field;
    field.name = key;
    field.file = scope.file;
    field.place = place + " [" + type.name + "." + key + "]";
    field.scope = scope.root;
    field.info = type.FindField(key);
    if (field.info == nullptr) {
      Error(field.file, field.place, type.name + " has no field '" + key + "'");
      continue;
    }
    // A field that fails to read is not stored, so an override with a bad value leaves the
    // prefab's field as it was.
    if (ReadField(*field.info, value, field)) SetField(component, std::move(field));
  }
}

bool ScenePlanner::ReadField(const FieldInfo& info, const Json& value, PlanField& out) {
  switch (info.kind) {
    case FieldInfo::Kind::Value:
      // Values are decoded when built, on the main thread: asset fields need the engine.
      out.isActionList = info.valueType == std::type_index(typeid(ActionList));
      // The actions are checked here so that their targets can be resolved with the other
      // references; the raw value is stored as well.
      if (out.isActionList && !ReadActions(value, out)) return false;
      out.value = nlohmann::json(value);
      return true;
    case FieldInfo::Kind::Ref:
      // One slot is always added, and null leaves it empty, so a Ref field holds exactly one path
      // entry.
      out.paths.emplace_back();
      if (ReadRef(value, out.paths.back())) return true;
      Error(out.file, out.place, "expected {\"ref\": \"Path/To/Object\"} or null");
      return false;
    case FieldInfo::Kind::RefList:
      // The field still counts as read and is stored with no paths, so an override of null empties
      // a prefab's list.
      if (value.is_null()) return true;  // an empty list
      if (!value.is_array()) {
        Error(out.file, out.place, "expected an array of {\"ref\": \"Path/To/Object\"} or null");
        return false;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        out.paths.emplace_back();
        if (!ReadRef(value[i], out.paths.back())) {
          Error(out.file, out.place,
                "element " + std::to_string(i) + ": expected {\"ref\": \"Path/To/Object\"} or null");
          return false;
        }
      }
      return true;
  }
  return false;
}

// Checks the actions one by one and goes on after a bad one, so that a single pass reports them
// all. One bad action makes the whole field fail.
bool ScenePlanner::ReadActions(const Json& value, PlanField& out) {
  if (!value.is_array()) {
    Error(out.file, out.place, "expected an array of actions {\"target\", \"component\", \"operation\", \"args\"}");
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < value.size(); ++i) {
    const Json& a = value[i];
    const std::string where = "action " + std::to_string(i) + ": ";
    if (!a.is_object()) {
      Error(out.file, out.place, where + "expected an object");
      ok = false;
      continue;
    }
    for (const auto& [key, v] : a.items())
      if (!IsOneOf(key, kActionKeys)) {
        Error(out.file, out.place, where + "unknown key '" + key + "'");
        ok = false;
      }
    PlanAction action;
    // Tracks missing or mistyped parts of this action, while ok covers the whole list. An unknown
    // key clears only ok, so the action's other parts are still checked.
    bool complete = true;
    for (const char* key : {"target", "component", "operation"})
      if (!a.contains(key) || !a[key].is_string()) {
        Error(out.file, out.place, where + "\"" + key + "\" must be a string");
        complete = false;
      }
    if (a.contains("args") && !a["args"].is_array()) {
      Error(out.file, out.place, where + "\"args\" must be an array");
      complete = false;
    }
    if (!complete) {
      ok = false;
      continue;
    }
    action.component = a["component"].get<std::string>();
    action.operation = a["operation"].get<std::string>();
    if (a.contains("args"))
      for (const auto& arg : a["args"]) action.args.push_back(arg);
    // The target and the action are added together, so paths[i] belongs to actions[i]; an
    // incomplete action adds neither.
    out.paths.emplace_back(a["target"].get<std::string>());
    out.actions.push_back(std::move(action));
  }
  return ok;
}

void ScenePlanner::ReadOverrides(const Json& overrides, int instance, const FileScope& scope,
                                 const std::string& place) {
  if (!overrides.is_object()) {
    Error(scope.file, place, "\"overrides\" must be an object {\"Child/Path\": {\"Type\": {\"field\": value}}}");
    return;
  }
  for (const auto& [path, entry] : overrides.items()) {
    // Paths start at the instance, so "Body/Door" means the Door below the prefab root's child
    // Body. An empty path finds nothing and is reported.
    const int target = plan_.Find(instance, path);
    const std::string where = path == "." ? place : place + "/" + path;
    if (target < 0) {
      Error(scope.file, place, "override: the prefab has no object '" + path + "' (\".\" is its root)");
      continue;
    }
    if (!entry.is_object()) {
      Error(scope.file, where, "override: expected {\"Type\": {\"field\": value}}");
      continue;
    }
    for (const auto& item : entry.items()) {
      const std::string& type = item.key();
      const auto& components = plan_.nodes[static_cast<size_t>(target)].components;
      // Takes the first component of the type, so where an object has two of the same type the
      // override goes to the earlier one.
      const auto found =
          std::find_if(components.begin(), components.end(), [&](const PlanComponent& c) { return c.type == type; });
      if (found == components.end()) {
        Error(scope.file, where, "override: the object has no component " + type);
        continue;
      }
      // Passing the instancing file's scope makes references in the override start from that
      // file's objects.
      ReadFields(item.value(), target, static_cast<size_t>(found - components.begin()), scope, where);
    }
  }
}

void ScenePlanner::ReadChildren(const Json& list, int node, const FileScope& scope, const std::string& place,
                                int depth) {
  if (!list.is_array()) {
    Error(scope.file, place, "\"children\" must be an array of objects");
    return;
  }
  // Children are read in array order, which becomes their order in the parent's list. An entry
  // that is not an object is reported by its index, and the ones after it are still read.
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_object())
      Error(scope.file, place + " children[" + std::to_string(i) + "]", "expected an object");
    else
      ReadObject(list[i], node, scope, place, depth + 1);
  }
}

}  // namespace engine
