/*
 * Adds speed times frame time to a running offset each frame and writes it to the material, after
 * the frame's Update calls.
 */
#include "game/world/props/AnimateTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"

namespace game {

void AnimateTexture::LateUpdate() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr || !renderer->enabled()) return;
  const float dt = time().deltaTime();
  if (XMove) {
    va += X * dt;
    // With X 0.5, Y 0.25 and a 0.02 s frame, va grows by 0.01 while the second coordinate stays at
    // 0.25.
    renderer->material().mainTextureOffset = {va, Y};
  } else if (YMove) {
    va += Y * dt;
    renderer->material().mainTextureOffset = {X, va};
  } else if (BothMove) {
    l += glm::vec2(X, Y) * dt;
    renderer->material().mainTextureOffset = l;
  }
}

void AnimateTexture::Register(engine::Registry& registry) {
  registry.Add<AnimateTexture>("AnimateTexture")
      .Field("X", &AnimateTexture::X)
      .Field("Y", &AnimateTexture::Y)
      .Field("XMove", &AnimateTexture::XMove)
      .Field("YMove", &AnimateTexture::YMove)
      .Field("BothMove", &AnimateTexture::BothMove);
}

}  // namespace game
