/*
 * Stores the description of each registered type and finds it by name, by type or from a
 * component. The map by name owns the descriptions; the map by type only points at them. Call
 * chains the lookups, from component to type to operation, and reports a failed lookup as text.
 */
#include "engine/core/Registry.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
  for (const auto& o : operations)
    if (o.name == op) return &o;
  return nullptr;
}

TypeInfo& Registry::Insert(TypeInfo info) {
  // The heap allocation gives the description a fixed address, which the pointer in byType_ and
  // the reference held by TypeBuilder rely on.
  auto stored = std::make_unique<TypeInfo>(std::move(info));
  TypeInfo& result = *stored;
  byType_[result.type] = &result;
  byName_[result.name] = std::move(stored);
  return result;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// typeid yields the component's actual class, so a class derived from a registered one is not
// found unless it is registered itself.
const TypeInfo* Registry::Find(const Component& component) const { return Find(std::type_index(typeid(component))); }

std::string Registry::NameOf(const Component& component) const {
  const TypeInfo* info = Find(component);
  return info ? info->name : std::string("?");
}

std::vector<std::string> Registry::TypeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : byName_) names.push_back(name);
  return names;
}

std::string Registry::Call(Component& component, std::string_view operation, const std::vector<nlohmann::json>& args,
                           const FieldContext& context) const {
  const TypeInfo* info = Find(component);
  if (info == nullptr) return "component type is not registered";
  const OperationInfo* op = info->FindOperation(operation);
  if (op == nullptr) return info->name + " has no operation '" + std::string(operation) + "'";
  try {
    // A wrong argument count also arrives as a FieldError, thrown before the method runs. Other
    // exceptions pass through to the caller.
    op->call(component, args, context);
  } catch (const FieldError& e) {
    return info->name + "." + std::string(operation) + ": " + e.what();
  }
  return {};
}

}  // namespace engine
