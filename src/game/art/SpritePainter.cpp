/*
 * Turns a drawing function into a sprite: Picture calls it once per pixel and packs the colours
 * into RGBA bytes. Such a function can measure a shape with Box, soften the distance with Cover
 * and layer the colour with Paint.
 */
#include "game/art/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/assets/AssetTypes.h"

namespace game::art {

float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float Box(glm::vec2 p, glm::vec2 c, glm::vec2 h, float r) {
  // Shrinking the half extents by r and subtracting r from the distance rounds the corners without
  // growing the box.
  const glm::vec2 q = glm::abs(p - c) - h + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

void Paint(glm::vec4& pixel, const glm::vec4& colour, float cover) {
  const float a = colour.a * cover;
  const float out = a + pixel.a * (1.0f - a);
  // Nothing visible in either layer: leave the pixel alone and avoid dividing by zero.
  if (out <= 0.0f) return;
  const glm::vec3 rgb = (glm::vec3(colour) * a + glm::vec3(pixel) * pixel.a * (1.0f - a)) / out;
  pixel = glm::vec4(rgb, out);
}

std::shared_ptr<engine::Sprite> Picture(std::string_view name, int w, int h,
                                        const std::function<glm::vec4(glm::vec2)>& draw) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = std::string(name);
  texture->width = w;
  texture->height = h;
  texture->rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Row 0 is the top of the picture, so y is flipped: with h = 4 it samples at 3.5.
      const glm::vec4 c = draw({static_cast<float>(x) + 0.5f, static_cast<float>(h - y) - 0.5f});
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      for (int k = 0; k < 4; ++k)
        texture->rgba[i + static_cast<size_t>(k)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = texture->name;
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace game::art
