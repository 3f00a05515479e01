#include "game/art/ChestSprites.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "game/art/SpritePainter.h"

namespace game::art {

namespace {

constexpr int kSize = 128;

// Frame `f` of 0..3: the lid turns up about its back edge and the gold inside shows more.
std::shared_ptr<engine::Sprite> Frame(int f) {
  const float open = static_cast<float>(f) / static_cast<float>(kChestFrames - 1);
  const glm::vec4 wood(0.62f, 0.36f, 0.14f, 1.0f), dark(0.38f, 0.2f, 0.07f, 1.0f), band(1.0f, 0.78f, 0.2f, 1.0f),
      gold(1.0f, 0.86f, 0.25f, 1.0f), glow(1.0f, 0.95f, 0.6f, 0.55f);
  const float lidAngle = open * 1.9f;  // radians the lid has turned
  const glm::vec2 hinge(28.0f, 70.0f);
  return Picture("Chest" + std::to_string(f), kSize, kSize, [&](glm::vec2 p) {
    glm::vec4 c(0.0f);
    if (open > 0.0f) Paint(c, glow, Cover(glm::length(p - glm::vec2(64.0f, 78.0f)) - 26.0f - 14.0f * open));
    Paint(c, gold, Cover(Box(p, {64.0f, 72.0f}, {32.0f, 6.0f * open})));
    Paint(c, dark, Cover(Box(p, {64.0f, 44.0f}, {38.0f, 26.0f})));
    Paint(c, wood, Cover(Box(p, {64.0f, 44.0f}, {35.0f, 23.0f})));
    Paint(c, band, Cover(Box(p, {64.0f, 44.0f}, {6.0f, 23.0f})));
    // The lid in its own frame, turned about the hinge at the back.
    const glm::vec2 r = p - hinge;
    const float cs = std::cos(-lidAngle), sn = std::sin(-lidAngle);
    const glm::vec2 lid = glm::vec2(cs * r.x - sn * r.y, sn * r.x + cs * r.y) + hinge;
    Paint(c, dark, Cover(Box(lid, {64.0f, 80.0f}, {39.0f, 11.0f})));
    Paint(c, wood, Cover(Box(lid, {64.0f, 80.0f}, {36.0f, 8.0f})));
    Paint(c, band, Cover(Box(lid, {64.0f, 80.0f}, {6.0f, 8.0f})));
    return c;
  });
}

}  // namespace

void RegisterChestSprites(engine::Assets& assets) {
  for (int f = 0; f < kChestFrames; ++f) {
    auto sprite = Frame(f);
    assets.Add(sprite->texture);
    assets.Add(sprite);
  }
}

}  // namespace game::art
