/*
 * Turns a "Type.name" text into a read, a write or a call on one object, with JSON as the common
 * value form. Each entry point splits the text, looks the type up in the registry, finds the
 * component on the object and then the field or operation. Read and Write fall back to
 * hand-written tables for Transform and GameObject when the registry does not know those types.
 * Failures come back as text, and each lookup is checked before the next one uses its result.
 */
#include "app/script/ObjectMembers.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace app {

namespace {

using engine::FieldInfo;
using nlohmann::json;

struct Split {
  std::string type;
  std::string name;
};

// Splits at the first dot only: "Transform.position" gives "Transform" and "position", and "A.b.c"
// gives "A" and "b.c". Without a dot the whole text is the type and the name is empty, which is
// left for the later lookups to judge.
Split SplitMember(std::string_view member) {
  const size_t dot = member.find('.');
  if (dot == std::string_view::npos) return {std::string(member), {}};
  return {std::string(member.substr(0, dot)), std::string(member.substr(dot + 1))};
}

json PathOf(engine::GameObject* object) { return object ? json(object->Path()) : json(nullptr); }

std::string FieldNames(const engine::TypeInfo& info) {
  std::string out;
  for (const auto& f : info.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

// Leaves `value` untouched when the name is unknown, so a caller should look at it only after an
// empty result.
std::string ReadTransform(const engine::Transform& t, const std::string& name, json& value) {
  using Codec = engine::FieldCodec<glm::vec3>;
  if (name == "position")
    value = Codec::Write(t.position());
  else if (name == "localPosition")
    value = Codec::Write(t.localPosition());
  else if (name == "eulerAngles")
    value = Codec::Write(t.eulerAngles());
  else if (name == "localEulerAngles")
    value = Codec::Write(t.localEulerAngles());
  else if (name == "localScale")
    value = Codec::Write(t.localScale());
  else if (name == "lossyScale")
    value = Codec::Write(t.lossyScale());
  else if (name == "parent")  // the parent's object path; null at the root
    value = t.parent() != nullptr ? json(t.parent()->gameObject().Path()) : json(nullptr);
  else
    return "Transform has no field '" + name +
           "' (position, localPosition, eulerAngles, localEulerAngles, localScale, lossyScale, parent)";
  return {};
}

std::string WriteTransform(engine::Transform& t, const std::string& name, const json& value) {
  // Decoding comes before the name check, so a FieldError raised here is what Write reports, even
  // for a name that cannot be set.
  const glm::vec3 v = engine::FieldCodec<glm::vec3>::Read(value, {});
  if (name == "position")
    t.SetPosition(v);
  else if (name == "localPosition")
    t.SetLocalPosition(v);
  else if (name == "eulerAngles")
    t.SetEulerAngles(v);
  else if (name == "localEulerAngles")
    t.SetLocalEulerAngles(v);
  else if (name == "localScale")
    t.SetLocalScale(v);
  else
    return "Transform." + name + " cannot be set (position, localPosition, eulerAngles, localEulerAngles, localScale)";
  return {};
}

std::string ReadGameObject(const engine::GameObject& o, const std::string& name, json& value) {
  if (name == "name")
    value = o.name();
  else if (name == "tag")
    value = o.tag();
  else if (name == "layer")
    value = o.layer();
  else if (name == "activeSelf")
    value = o.activeSelf();
  else if (name == "activeInHierarchy")
    value = o.activeInHierarchy();
  else
    return "GameObject has no field '" + name + "' (name, tag, layer, activeSelf, activeInHierarchy)";
  return {};
}

std::string WriteGameObject(engine::GameObject& o, const std::string& name, const json& value) {
  if (name == "tag")
    o.SetTag(engine::FieldCodec<std::string>::Read(value, {}));
  else if (name == "layer")
    o.SetLayer(engine::FieldCodec<int>::Read(value, {}));
  else
    return "GameObject." + name + " cannot be set (tag, layer; use activate and deactivate for activeSelf)";
  return {};
}

// Binds one reference slot: index -1 stands for a single reference, 0 and up for a list element.
// Null clears the slot without a lookup, while a path that finds nothing is an error and leaves
// the slot as it was.
std::string BindRef(const FieldInfo& field, engine::Component& c, int index, const json& target,
                    const engine::World& world) {
  if (target.is_null()) return field.bind(c, index, nullptr);
  if (!target.is_string()) return "a reference is set from an object path in quotes, or null";
  engine::GameObject* object = world.FindByPath(target.get<std::string>());
  if (object == nullptr) return "no object at path '" + target.get<std::string>() + "'";
  return field.bind(c, index, object);
}

}  // namespace

std::string ObjectMembers::Read(engine::GameObject& object, std::string_view member, json& value) const {
  const auto [type, name] = SplitMember(member);
  const engine::TypeInfo* info = engine_.registry().Find(type);
  // The registry is asked first, so the built-in tables apply only while no type is registered
  // under the same name.
  if (info == nullptr && type == "Transform") return ReadTransform(object.transform(), name, value);
  if (info == nullptr && type == "GameObject") return ReadGameObject(object, name, value);
  if (info == nullptr) return "no component type '" + type + "' is registered";
  engine::Component* c = object.GetComponent(type);
  if (c == nullptr) return "object '" + object.Path() + "' has no " + type + " component";
  const FieldInfo* field = info->FindField(name);
  if (field == nullptr) return type + " has no field '" + name + "' (fields: " + FieldNames(*info) + ")";
  switch (field->kind) {
    case FieldInfo::Kind::Value: value = field->get(*c); break;
    // A single reference must report at least one target, because front() on an empty list is
    // undefined. PathOf turns a null target into JSON null.
    case FieldInfo::Kind::Ref: value = PathOf(field->targets(*c).front()); break;
    case FieldInfo::Kind::RefList:
      // Starting from an array makes an empty list read as [] and drops whatever the caller's
      // value held before.
      value = json::array();
      for (auto* target : field->targets(*c)) value.push_back(PathOf(target));
      break;
  }
  return {};
}

std::string ObjectMembers::Write(engine::GameObject& object, std::string_view member, const json& value) const {
  const auto [type, name] = SplitMember(member);
  const engine::TypeInfo* info = engine_.registry().Find(type);
  // Covers the built-in types and the reference binding too, so a FieldError from any of them
  // becomes an error text prefixed with the member. Other exception types pass through to the
  // caller.
  try {
    if (info == nullptr && type == "Transform") return WriteTransform(object.transform(), name, value);
    if (info == nullptr && type == "GameObject") return WriteGameObject(object, name, value);
    if (info == nullptr) return "no component type '" + type + "' is registered";
    engine::Component* c = object.GetComponent(type);
    if (c == nullptr) return "object '" + object.Path() + "' has no " + type + " component";
    const FieldInfo* field = info->FindField(name);
    if (field == nullptr) return type + " has no field '" + name + "' (fields: " + FieldNames(*info) + ")";
    switch (field->kind) {
      case FieldInfo::Kind::Value: field->set(*c, value, engine::FieldContext{&engine_}); return {};
      case FieldInfo::Kind::Ref: return BindRef(*field, *c, -1, value, engine_.world());
      case FieldInfo::Kind::RefList: {
        if (!value.is_array()) return "a reference list is set from a list of object paths";
        // The list takes its new size first so that each index bound below exists. Binding stops
        // at the first error: if element 2 fails, the list keeps the new size and elements 0 and 1
        // are already bound.
        field->resize(*c, value.size());
        for (size_t i = 0; i < value.size(); ++i)
          if (auto error = BindRef(*field, *c, static_cast<int>(i), value[i], engine_.world()); !error.empty())
            return "element " + std::to_string(i) + ": " + error;
        return {};
      }
    }
  } catch (const engine::FieldError& e) {
    return std::string(member) + ": " + e.what();
  }
  return {};
}

std::string ObjectMembers::Call(engine::GameObject& object, std::string_view member,
                                const std::vector<json>& args) const {
  const auto [type, name] = SplitMember(member);
  // There is no built-in fallback here, so calling something on Transform or GameObject reports an
  // unknown type unless it is registered.
  if (engine_.registry().Find(type) == nullptr) return "no component type '" + type + "' is registered";
  engine::Component* c = object.GetComponent(type);
  if (c == nullptr) return "object '" + object.Path() + "' has no " + type + " component";
  // An operation runs component code that may throw more than FieldError, so this catches
  // std::exception, wider than Write does.
  try {
    return engine_.registry().Call(*c, name, args, engine::FieldContext{&engine_});
  } catch (const std::exception& e) {
    return std::string(member) + " threw: " + e.what();
  }
}

}  // namespace app
