#pragma once
// How a surface looks: a colour, a main texture with its offset and scale (scrolling road signs,
// paint wraps), and named parameters the game turns ("_DirtAmount" as a bus gets dirty, "_Shine"
// for glossy paint, "_Outline" for highlighted props). Materials are shared between renderers;
// a renderer's material() makes its own copy before it is changed.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}

  std::string name;
  std::string shader = "Standard";       // which look the renderer gives it ("Standard", "Unlit", "Glass")
  glm::vec4 color{1.0f};                 // "_Color": r, g, b, a in 0..1
  std::shared_ptr<Texture> mainTexture;  // "_MainTex"; null draws the colour alone
  glm::vec2 mainTextureOffset{0.0f};     // in texture widths; 0.5 shifts by half
  glm::vec2 mainTextureScale{1.0f};      // repeats across the surface

  // Named numbers. Reading one the material does not have gives 0; setting one adds it.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  // Named colours; "_Color" is `color`. Reading a missing one gives white.
  void SetColor(std::string_view property, const glm::vec4& value);
  glm::vec4 GetColor(std::string_view property) const;
  // Named textures; "_MainTex" is `mainTexture`.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  // "_Color" and "_MainTex" always; any other once set (or given by the scene file).
  bool HasProperty(std::string_view property) const;

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
