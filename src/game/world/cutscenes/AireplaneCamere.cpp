/*
 * Turns its own object toward the target a fraction at a time and leaves its position alone.
 */
#include "game/world/cutscenes/AireplaneCamere.h"

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game {

void AireplaneCamere::Update() {
  if (!target) return;
  const glm::vec3 toPlane = target->transform().position() - transform().position();
  // At nearly zero distance there is no direction to look in, so the rotation is kept.
  if (glm::length(toPlane) < 1e-4f) return;
  // At speed 2 and 1/60 s the factor is about 0.033: 60 degrees off turns about 2 degrees this
  // frame.
  transform().SetRotation(
      engine::math::Slerp(transform().rotation(), engine::math::LookRotation(toPlane), speed * time().deltaTime()));
}

void AireplaneCamere::Register(engine::Registry& registry) {
  using C = AireplaneCamere;
  registry.Add<C>("AireplaneCamere")
      .Field("target", &C::target)
      .Field("startFieldofView", &C::startFieldofView)
      .Field("targetFieldOfView", &C::targetFieldOfView)
      .Field("speed", &C::speed);
}

}  // namespace game
