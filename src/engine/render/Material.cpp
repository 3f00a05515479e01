/*
 * Stores a material's named numbers, colours and textures in three separate maps, except that the
 * main colour and main texture live in plain members. The setters and getters send those two names
 * to the members, so both ways of access see one value.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

void Material::SetFloat(std::string_view property, float value) {
  // Looks up by string_view first, so setting an existing number again builds no std::string.
  if (auto it = floats_.find(property); it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
  // "_Color" never enters the map, so colors() does not list it.
  if (property == kColor) {
    color = value;
    return;
  }
  colors_[std::string(property)] = value;
}

glm::vec4 Material::GetColor(std::string_view property) const {
  if (property == kColor) return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? glm::vec4(1.0f) : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (property == kMainTex) {
    mainTexture = std::move(texture);
    return;
  }
  textures_[std::string(property)] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  if (property == kMainTex) return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// Presence counts, not value: a float set to 0 or a texture set to null still makes its name a
// property.
bool Material::HasProperty(std::string_view property) const {
  return property == kColor || property == kMainTex || floats_.count(property) > 0 || colors_.count(property) > 0 ||
         textures_.count(property) > 0;
}

}  // namespace engine
