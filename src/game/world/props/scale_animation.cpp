/*
 * Moves, scales and turns its object each frame from unscaled time, with each effect behind its
 * own switch. Scale and rotation act on the transform, while the bob and sways act on the anchored
 * position and are skipped without a RectTransform.
 */
#include "game/world/props/scale_animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::math::Clamp01;
using engine::math::Lerp;

void scale_animation::Update() {
  const auto t = static_cast<float>(time().unscaledTime());
  const float dt = time().unscaledDeltaTime();
  if (animate_scale) {
    // Swings between 1 and 1 + 1 / scale_size, so a size of 10 peaks at 1.1.
    const float target = std::fabs(std::sin(t * scale_speed)) / scale_size + 1.0f;
    // Closes a share of the gap per frame, 20% at 0.02 s; the clamp stops a long frame from
    // overshooting.
    transform().SetLocalScale(Lerp(transform().localScale(), glm::vec3(target), Clamp01(dt * 10.0f)));
  }
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (rect != nullptr) {
    glm::vec2& p = rect->anchoredPosition;
    // The absolute value keeps the bob on one side of zero, 0 to 10 for a length of 10.
    if (animate_updown) p.y = Lerp(p.y, std::fabs(std::sin(t * updown_speed) * updown_length), dt * 10.0f);
    if (animate_horizontal) p.x = Lerp(p.x, std::sin(t * h_speed) * h_length, dt * 20.0f);
    // Cosine here against sine in x traces an ellipse when both speeds match.
    if (animate_vertical) p.y = Lerp(p.y, std::cos(t * v_speed) * v_length, dt * 20.0f);
  }
  const glm::vec3 axis{x, y, z};
  // A zero axis has no direction and cannot be normalized, so it means no turn.
  if (rotation && glm::dot(axis, axis) > 0.0f)
    transform().SetLocalRotation(transform().localRotation() *
                                 engine::math::AngleAxis(speed * dt, glm::normalize(axis)));
}

void scale_animation::Register(engine::Registry& registry) {
  using C = scale_animation;
  registry.Add<C>("scale_animation")
      .Field("animate_scale", &C::animate_scale)
      .Field("scale_speed", &C::scale_speed)
      .Field("scale_size", &C::scale_size)
      .Field("animate_updown", &C::animate_updown)
      .Field("updown_speed", &C::updown_speed)
      .Field("updown_length", &C::updown_length)
      .Field("animate_horizontal", &C::animate_horizontal)
      .Field("h_speed", &C::h_speed)
      .Field("h_length", &C::h_length)
      .Field("animate_vertical", &C::animate_vertical)
      .Field("v_speed", &C::v_speed)
      .Field("v_length", &C::v_length)
      .Field("rotation", &C::rotation)
      .Field("x", &C::x)
      .Field("y", &C::y)
      .Field("z", &C::z)
      .Field("speed", &C::speed);
}

}  // namespace game
