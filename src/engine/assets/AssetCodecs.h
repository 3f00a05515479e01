/*
 * Converts shared asset pointers to and from JSON. Writing stores only the name, and reading
 * passes it to the matching Assets getter, chosen at compile time by the asset type.
 */
#pragma once
// Scene-file form of asset fields: the asset's name as a string, or null for none.

#include "engine/Engine.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/FieldCodec.h"

namespace engine {

namespace detail {
template <class T>
std::shared_ptr<T> AssetByName(Assets& assets, std::string_view name) {
  if constexpr (std::is_same_v<T, AudioClip>) return assets.GetClip(name);
  if constexpr (std::is_same_v<T, Texture>) return assets.GetTexture(name);
  if constexpr (std::is_same_v<T, Sprite>) return assets.GetSprite(name);
  if constexpr (std::is_same_v<T, Mesh>) return assets.GetMesh(name);
}
}  // namespace detail

// The condition limits this to the four types AssetByName handles, leaving other shared_ptr fields
// to other codecs.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_same_v<T, AudioClip> || std::is_same_v<T, Texture> ||
                                                       std::is_same_v<T, Sprite> || std::is_same_v<T, Mesh>>> {
  static nlohmann::json Write(const std::shared_ptr<T>& asset) {
    return asset ? nlohmann::json(asset->name) : nlohmann::json(nullptr);
  }
  static std::shared_ptr<T> Read(const nlohmann::json& j, const FieldContext& context) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw FieldError("expected an asset name");
    // Checked after null, so an empty field can be read without an engine.
    if (context.engine == nullptr) throw FieldError("assets cannot be looked up here");
    // A missing asset yields a placeholder that keeps the requested name, so writing the field
    // again preserves it.
    return detail::AssetByName<T>(context.engine->assets(), j.get<std::string>());
  }
};

}  // namespace engine
