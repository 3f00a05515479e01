/*
 * Paints the menu's pictures pixel by pixel: a painter function takes a point in pixels, with y
 * growing upward, and returns that pixel's colour. Shapes are signed distances, negative inside
 * and zero on the edge, which Cover turns into the strength Paint lays a colour on with. Layers go
 * on from back to front, so the order of the Paint calls is part of the picture.
 * RegisterModeSprites pairs painters with names and sizes and hands the results to the asset
 * store.
 */
#include "game/art/ModeSprites.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "game/art/SpritePainter.h"

namespace game::art {

namespace {

float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

// A five-pointed star standing on two points, outer radius `r`, `inner` the inner/outer ratio.
float Star(glm::vec2 p, glm::vec2 c, float r, float inner) {
  // Unit normals of two mirror lines of the star. Reflecting the point across them, and across x =
  // 0, folds the ten half-edges onto one, so a single edge is measured below.
  const glm::vec2 k1(0.809016994f, -0.587785252f);
  const glm::vec2 k2(-k1.x, k1.y);
  p -= c;
  p.x = std::fabs(p.x);
  // The max leaves a point alone when it is already on the near side of the mirror; otherwise
  // twice its distance is taken off, which reflects it.
  p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
  p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
  p.x = std::fabs(p.x);
  p.y -= r;
  // With the tip moved to the origin, the edge runs from there to ba * r, the inner corner. For r
  // = 28 and inner = 0.45 that corner lies 12.6 pixels from the star's centre.
  const glm::vec2 ba = inner * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
  const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
  const float side = p.y * ba.x - p.x * ba.y;
  return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

// A padlock centred on `c`, `s` its height in pixels: a shackle over a rounded body with a keyhole.
void Padlock(glm::vec4& c, glm::vec2 p, glm::vec2 at, float s, const glm::vec4& metal, const glm::vec4& hole) {
  // `at` is the lock's centre and `c` the pixel painted in place. The body reaches from 0.44 s
  // below `at` to 0.08 s above it, and the shackle's top is 0.375 s above.
  const glm::vec2 bodyC = at + glm::vec2(0.0f, -0.18f * s);
  const glm::vec2 bodyH(0.34f * s, 0.26f * s);
  const glm::vec2 ringC = at + glm::vec2(0.0f, 0.1f * s);
  const float ringR = 0.21f * s, thick = 0.065f * s;
  float shackle = std::fabs(Circle(p, ringC, ringR)) - thick;
  // Below the ring's centre two straight legs replace the circle. They end 0.1 s below `at`,
  // inside the body, which is painted afterwards and hides their ends.
  if (p.y < ringC.y)
    shackle = std::min(Box(p, ringC + glm::vec2(-ringR, -0.1f * s), {thick, 0.1f * s}),
                       Box(p, ringC + glm::vec2(ringR, -0.1f * s), {thick, 0.1f * s}));
  Paint(c, metal, Cover(shackle));
  Paint(c, metal, Cover(Box(p, bodyC, bodyH, 0.07f * s)));
  const float key = std::min(Circle(p, bodyC + glm::vec2(0.0f, 0.05f * s), 0.065f * s),
                             Box(p, bodyC + glm::vec2(0.0f, -0.06f * s), {0.03f * s, 0.09f * s}));
  Paint(c, hole, Cover(key));
}

// The level cards are as large as their buttons (210 x 230 units), so they stay sharp at 1280x720.
constexpr int kCardW = 210, kCardH = 230;

glm::vec4 OpenCard(glm::vec2 p) {
  const float t = p.y / kCardH;
  const glm::vec4 top(0.16f, 0.78f, 0.46f, 1.0f), bottom(0.05f, 0.46f, 0.42f, 1.0f);
  glm::vec4 c = glm::mix(bottom, top, t);
  // A sheen across the upper half and a road along the foot of the card.
  Paint(c, {1.0f, 1.0f, 1.0f, 0.10f}, Cover(Box(p, {105.0f, 190.0f}, {110.0f, 28.0f})));
  Paint(c, {0.16f, 0.19f, 0.23f, 1.0f}, Cover(Box(p, {105.0f, 12.0f}, {110.0f, 12.0f})));
  // The road marking repeats every 30 pixels with 16 painted, from 6 to 22, which gives seven
  // dashes across the 210-pixel card.
  const float dash = std::fmod(p.x, 30.0f);
  if (dash > 6.0f && dash < 22.0f) Paint(c, {1.0f, 0.85f, 0.3f, 1.0f}, Cover(std::fabs(p.y - 12.0f) - 1.5f));
  return c;
}

glm::vec4 LockedCard(glm::vec2 p) {
  const float t = p.y / kCardH;
  glm::vec4 c = glm::mix(glm::vec4(0.17f, 0.2f, 0.25f, 1.0f), glm::vec4(0.27f, 0.31f, 0.37f, 1.0f), t);
  // Diagonal hatching says "closed" even before the padlock is read.
  const float stripe = std::fmod(p.x + p.y, 26.0f);
  if (stripe < 9.0f) Paint(c, {0.0f, 0.0f, 0.0f, 0.12f}, 1.0f);
  Padlock(c, p, {105.0f, 96.0f}, 62.0f, {0.62f, 0.67f, 0.74f, 1.0f}, {0.2f, 0.23f, 0.28f, 1.0f});
  return c;
}

glm::vec4 Stars(glm::vec2 p, bool filled) {
  glm::vec4 c(0.0f);
  const glm::vec2 centres[] = {{32.0f, 27.0f}, {90.0f, 33.0f}, {148.0f, 27.0f}};
  const float radii[] = {23.0f, 28.0f, 23.0f};
  for (int i = 0; i < 3; ++i) {
    const float d = Star(p, centres[i], radii[i], 0.45f);
    if (filled) {
      // Taking 2.5 off the distance grows the star by 2.5 pixels, which leaves a dark rim once the
      // gold star covers the middle.
      Paint(c, {0.6f, 0.36f, 0.0f, 1.0f}, Cover(d - 2.5f));
      Paint(c, {1.0f, 0.8f, 0.12f, 1.0f}, Cover(d));
      Paint(c, {1.0f, 0.95f, 0.6f, 0.7f}, Cover(Star(p, centres[i] + glm::vec2(-2.0f, 3.0f), radii[i] * 0.45f, 0.45f)));
    } else {
      Paint(c, {0.08f, 0.1f, 0.13f, 0.5f}, Cover(d));
      Paint(c, {0.85f, 0.88f, 0.92f, 0.9f}, Cover(std::fabs(d) - 1.6f));
    }
  }
  return c;
}

glm::vec4 PadlockIcon(glm::vec2 p) {
  glm::vec4 c(0.0f);
  Padlock(c, p, {48.0f, 52.0f}, 92.0f, {0.08f, 0.1f, 0.13f, 0.55f}, {0.0f, 0.0f, 0.0f, 0.0f});
  // The gold lock is built on its own clear canvas, then laid over the dark one. Sampling 2 pixels
  // higher draws it 2 pixels lower.
  glm::vec4 icon(0.0f);
  Padlock(icon, p + glm::vec2(0.0f, 2.0f), {48.0f, 52.0f}, 92.0f, {1.0f, 0.77f, 0.18f, 1.0f},
          {0.24f, 0.16f, 0.02f, 1.0f});
  Paint(c, icon, icon.a > 0.0f ? 1.0f : 0.0f);
  return c;
}

void Add(engine::Assets& assets, const std::shared_ptr<engine::Sprite>& sprite) {
  assets.Add(sprite->texture);
  assets.Add(sprite);
}

}  // namespace

void RegisterModeSprites(engine::Assets& assets) {
  // The sizes must match the coordinates written into the painters, such as star centres up to x =
  // 148 in a picture 180 wide.
  Add(assets, Picture(kLevelOpen, kCardW, kCardH, OpenCard));
  Add(assets, Picture(kLevelLocked, kCardW, kCardH, LockedCard));
  Add(assets, Picture(kStarsFilled, 180, 60, [](glm::vec2 p) { return Stars(p, true); }));
  Add(assets, Picture(kStarsEmpty, 180, 60, [](glm::vec2 p) { return Stars(p, false); }));
  Add(assets, Picture(kPadlock, 96, 104, PadlockIcon));
}

}  // namespace game::art
