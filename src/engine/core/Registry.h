#pragma once
// The component registry: every component type a scene file may name, with its fields and its
// public operations by name. The scene loader, Instantiate, button clicks, animation events and
// the script runner all go through it.
//
//   registry.Add<GameHandler>("GameHandler")
//       .Field("currentLevel", &GameHandler::currentLevel)
//       .Field("LevelPassPanel", &GameHandler::LevelPassPanel)   // Ref<GameObject>
//       .Op("LevelPassed", &GameHandler::LevelPassed)
//       .Op("GiveInstruction", &GameHandler::GiveInstruction);   // (string, bool)

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine {

// Maps an object of the source hierarchy to its copy (Instantiate); returns the object itself
// when it lies outside the copied hierarchy.
using ObjectMap = std::function<GameObject*(GameObject*)>;

struct FieldInfo {
  enum class Kind { Value, Ref, RefList };
  std::string name;
  Kind kind = Kind::Value;
  std::string targetType;  // Ref kinds: "GameObject" or the component type name
  // Value fields. `valueType` and `address` give the field itself (the loader binds the targets of
  // an ActionList through them).
  std::type_index valueType{typeid(void)};
  std::function<void*(Component&)> address;
  std::function<nlohmann::json(const Component&)> get;
  std::function<void(Component&, const nlohmann::json&, const FieldContext&)> set;
  // Ref fields: binds element `index` (-1 for a single ref) to `target` (nullptr clears);
  // returns an error text when the target lacks the wanted component.
  std::function<std::string(Component&, int index, GameObject* target)> bind;
  std::function<void(Component&, size_t)> resize;  // RefList only
  std::function<std::vector<GameObject*>(const Component&)> targets;
  std::function<void(Component&, const ObjectMap&)> remap;
};

struct OperationInfo {
  std::string name;
  size_t arity = 0;
  std::function<void(Component&, const std::vector<nlohmann::json>&, const FieldContext&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type{typeid(void)};
  std::function<std::shared_ptr<Component>()> create;
  std::function<std::shared_ptr<Component>(const Component&)> clone;  // empty if not copyable
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::uint8_t hooks = FrameHooks::kAll;  // the per-frame hooks the type overrides

  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view op) const;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
class TypeBuilder;

class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  template <class T>
  TypeBuilder<T> Add(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const Component& component) const;
  const TypeInfo* Find(std::type_index type) const;
  // Registered name of a component's type, or "?" if it was never registered.
  std::string NameOf(const Component& component) const;
  std::vector<std::string> TypeNames() const;

  // Calls a registered operation by name with JSON arguments. Returns an error text, empty on success.
  std::string Call(Component& component, std::string_view operation, const std::vector<nlohmann::json>& args,
                   const FieldContext& context) const;

 private:
  template <class T>
  friend class TypeBuilder;
  TypeInfo& Insert(TypeInfo info);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
};

namespace detail {
template <class Target>
std::string BindOne(Ref<Target>& ref, GameObject* target) {
  if (target == nullptr) {
    ref = nullptr;
    return {};
  }
  if constexpr (std::is_same_v<Target, GameObject>) {
    ref = target;
    return {};
  } else {
    auto* component = target->GetComponent<Target>();
    if (component == nullptr) return "object '" + target->Path() + "' has no component of the wanted type";
    ref = component;
    return {};
  }
}
template <class Target>
GameObject* TargetOf(const Ref<Target>& ref) {
  if constexpr (std::is_same_v<Target, GameObject>) {
    return ref.Get();
  } else {
    auto* c = ref.Get();
    return c ? &c->gameObject() : nullptr;
  }
}
template <class Target>
void RemapOne(Ref<Target>& ref, const ObjectMap& map) {
  GameObject* from = TargetOf(ref);
  if (from == nullptr) return;
  GameObject* to = map(from);
  if (to != from) BindOne(ref, to);
}
template <class T>
std::string TargetTypeName(const Registry& registry) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return "GameObject";
  } else {
    const TypeInfo* info = registry.Find(std::type_index(typeid(T)));
    return info ? info->name : std::string("Component");
  }
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  template <class F>
  TypeBuilder& Field(std::string name, F T::*member) {
    FieldInfo field;
    field.name = std::move(name);
    if constexpr (IsRef<F>::value) {
      using Target = typename IsRef<F>::Target;
      field.kind = FieldInfo::Kind::Ref;
      field.targetType = detail::TargetTypeName<Target>(registry_);
      field.bind = [member](Component& c, int, GameObject* target) {
        return detail::BindOne(static_cast<T&>(c).*member, target);
      };
      field.targets = [member](const Component& c) {
        return std::vector<GameObject*>{detail::TargetOf(static_cast<const T&>(c).*member)};
      };
      field.remap = [member](Component& c, const ObjectMap& map) { detail::RemapOne(static_cast<T&>(c).*member, map); };
    } else if constexpr (IsRefVector<F>::value) {
      using Target = typename IsRef<typename F::value_type>::Target;
      field.kind = FieldInfo::Kind::RefList;
      field.targetType = detail::TargetTypeName<Target>(registry_);
      field.bind = [member](Component& c, int index, GameObject* target) {
        auto& list = static_cast<T&>(c).*member;
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::string("index out of range");
        return detail::BindOne(list[static_cast<size_t>(index)], target);
      };
      field.resize = [member](Component& c, size_t n) { (static_cast<T&>(c).*member).resize(n); };
      field.targets = [member](const Component& c) {
        std::vector<GameObject*> out;
        for (const auto& r : static_cast<const T&>(c).*member) out.push_back(detail::TargetOf(r));
        return out;
      };
      field.remap = [member](Component& c, const ObjectMap& map) {
        for (auto& r : static_cast<T&>(c).*member) detail::RemapOne(r, map);
      };
    } else {
      field.kind = FieldInfo::Kind::Value;
      field.valueType = std::type_index(typeid(F));
      field.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
      field.get = [member](const Component& c) { return FieldCodec<F>::Write(static_cast<const T&>(c).*member); };
      field.set = [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
        static_cast<T&>(c).*member = FieldCodec<F>::Read(j, ctx);
      };
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // A public operation; arguments are decoded with the fields' codecs.
  template <class R, class... Args>
  TypeBuilder& Op(std::string name, R (T::*method)(Args...)) {
    OperationInfo op;
    op.name = std::move(name);
    op.arity = sizeof...(Args);
    op.call = [method](Component& c, const std::vector<nlohmann::json>& args, const FieldContext& ctx) {
      if (args.size() != sizeof...(Args))
        throw FieldError("expected " + std::to_string(sizeof...(Args)) + " argument(s), got " +
                         std::to_string(args.size()));
      CallWith(static_cast<T&>(c), method, args, ctx, std::index_sequence_for<Args...>{});
    };
    info_.operations.push_back(std::move(op));
    return *this;
  }

  // An operation written as a lambda taking the component (for overloads and computed calls).
  TypeBuilder& Op(std::string name, std::function<void(T&)> fn) {
    OperationInfo op;
    op.name = std::move(name);
    op.arity = 0;
    op.call = [fn = std::move(fn)](Component& c, const std::vector<nlohmann::json>& args, const FieldContext&) {
      if (!args.empty()) throw FieldError("expected no arguments");
      fn(static_cast<T&>(c));
    };
    info_.operations.push_back(std::move(op));
    return *this;
  }

 private:
  template <class F>
  struct IsRefVector : std::false_type {};
  template <class U>
  struct IsRefVector<std::vector<Ref<U>>> : std::true_type {};

  template <class R, class... Args, size_t... I>
  static void CallWith(T& target, R (T::*method)(Args...), const std::vector<nlohmann::json>& args,
                       const FieldContext& ctx, std::index_sequence<I...>) {
    (target.*method)(FieldCodec<std::decay_t<Args>>::Read(args[I], ctx)...);
  }

  Registry& registry_;
  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Registry::Add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  TypeInfo info;
  info.name = std::move(name);
  info.type = std::type_index(typeid(T));
  info.hooks = FrameHooks::Of<T>();
  if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::make_shared<T>(); };
  if constexpr (std::is_copy_constructible_v<T>)
    info.clone = [](const Component& c) { return std::make_shared<T>(static_cast<const T&>(c)); };
  TypeInfo& stored = Insert(std::move(info));
  return TypeBuilder<T>(*this, stored);
}

}  // namespace engine
