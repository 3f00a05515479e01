#include "game/art/FaceSprites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Assets.h"

namespace game::art {

namespace {

struct Rgba {
  float r, g, b, a;
};

// Coverage of a shape edge `d` pixels outside it (negative inside), over one pixel.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

Rgba Over(const Rgba& under, const Rgba& top, float cover) {
  const float a = top.a * cover;
  return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a,
          std::max(under.a, a)};
}

}  // namespace

std::shared_ptr<engine::Sprite> Face(std::string_view name, bool happy, int size, glm::vec3 skinColour) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = std::string(name);
  texture->width = size;
  texture->height = size;
  texture->rgba.resize(static_cast<size_t>(size) * size * 4);
  const float s = static_cast<float>(size);
  const float radius = s * 0.46f;
  const Rgba skin{skinColour.r, skinColour.g, skinColour.b, 1.0f};
  const Rgba rim{0.55f, 0.33f, 0.02f, 1.0f};
  const Rgba ink{0.16f, 0.10f, 0.04f, 1.0f};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Centred, y up; a texture's first row is its top.
      const float px = (static_cast<float>(x) + 0.5f) - s * 0.5f;
      const float py = s * 0.5f - (static_cast<float>(y) + 0.5f);
      const float r = std::hypot(px, py);
      Rgba c{0, 0, 0, 0};
      c = Over(c, rim, Cover(r - radius));
      c = Over(c, skin, Cover(r - radius + s * 0.035f));
      // Eyes.
      for (float side : {-1.0f, 1.0f}) {
        const float ex = px - side * s * 0.15f, ey = py - s * 0.1f;
        c = Over(c, ink, Cover(std::hypot(ex / 0.8f, ey / 1.25f) - s * 0.055f));
      }
      // The mouth: an arc of a circle below the centre (a smile) or above its line (a frown).
      const float mouthR = s * 0.22f;
      const float cy = happy ? s * 0.02f : -s * 0.38f;
      const float d = std::fabs(std::hypot(px, py - cy) - mouthR) - s * 0.03f;
      const bool lowerHalf = happy ? py < cy - mouthR * 0.35f : py > cy + mouthR * 0.45f;
      if (lowerHalf) c = Over(c, ink, Cover(d));
      const size_t i = (static_cast<size_t>(y) * size + x) * 4;
      texture->rgba[i + 0] = static_cast<std::uint8_t>(std::lround(c.r * 255.0f));
      texture->rgba[i + 1] = static_cast<std::uint8_t>(std::lround(c.g * 255.0f));
      texture->rgba[i + 2] = static_cast<std::uint8_t>(std::lround(c.b * 255.0f));
      texture->rgba[i + 3] = static_cast<std::uint8_t>(std::lround(c.a * 255.0f));
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::string(name);
  sprite->texture = std::move(texture);
  return sprite;
}

void RegisterFaceSprites(engine::Assets& assets) {
  for (const bool happy : {true, false}) {
    auto sprite = Face(happy ? kHappyFace : kSadFace, happy);
    assets.Add(sprite->texture);
    assets.Add(sprite);
  }
  // The profile's avatars: the same face in the colours a player tells apart at a glance.
  const glm::vec3 avatarColours[kAvatarCount] = {{1.0f, 0.78f, 0.16f}, {0.35f, 0.7f, 1.0f},  {0.45f, 0.85f, 0.4f},
                                                 {1.0f, 0.5f, 0.45f},  {0.75f, 0.55f, 1.0f}, {1.0f, 0.62f, 0.2f}};
  for (int i = 0; i < kAvatarCount; ++i) {
    auto sprite = Face("Avatar" + std::to_string(i), true, 128, avatarColours[i]);
    assets.Add(sprite->texture);
    assets.Add(sprite);
  }
}

}  // namespace game::art
