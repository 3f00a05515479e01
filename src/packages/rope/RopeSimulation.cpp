/*
 * Ties a rope in the physics world to the time this component is enabled: enabling creates it and
 * keeps its handle in rope_, disabling removes it, and 0 means there is none. While it hangs, each
 * fixed step moves its upper end along with the top, and each late update copies the simulated
 * points into the line renderer. A ropeLength changed meanwhile reaches the physics only through
 * UpdateSpring.
 */
#include "packages/rope/RopeSimulation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"

namespace rope {

namespace {

// Without a top object the rope hangs from the component's own position.
glm::vec3 TopOf(const engine::Ref<engine::GameObject>& top, const engine::Transform& own) {
  return top ? top->transform().position() : own.position();
}

}  // namespace

void RopeSimulation::OnEnable() {
  if (rope_ != 0) return;
  // The clamp writes back to the field: with the default limits 40 becomes 30. std::clamp needs
  // minLength to be no greater than maxLength.
  ropeLength = std::clamp(ropeLength, minLength, maxLength);
  const glm::vec3 from = TopOf(top, transform());
  // The load starts hanging straight below the top, so the rope is not yanked taut on its first step.
  if (load) load->transform().SetPosition(from - glm::vec3(0.0f, ropeLength, 0.0f));
  engine::RopeDesc desc;
  desc.top = from;
  desc.length = ropeLength;
  desc.segments = segments;
  desc.mass = mass;
  desc.load = load.Get();
  rope_ = engine().physics().AddRope(desc);
}

void RopeSimulation::OnDisable() {
  if (rope_ == 0) return;
  engine().physics().RemoveRope(rope_);
  rope_ = 0;
}

void RopeSimulation::UpdateSpring() {
  ropeLength = std::clamp(ropeLength, minLength, maxLength);
  if (rope_ != 0) engine().physics().SetRopeLength(rope_, ropeLength);
}

std::vector<glm::vec3> RopeSimulation::Points() const {
  return rope_ != 0 ? engine().physics().RopePoints(rope_) : std::vector<glm::vec3>{};
}

float RopeSimulation::appliedLength() const { return rope_ != 0 ? engine().physics().ropeLength(rope_) : 0.0f; }

void RopeSimulation::FixedUpdate() {
  if (rope_ != 0) engine().physics().SetRopeTop(rope_, TopOf(top, transform()));
}

void RopeSimulation::LateUpdate() {
  if (auto* line = gameObject().GetComponent<engine::LineRenderer>()) {
    // The physics points are world positions, so the object's own transform must not be applied to
    // them again.
    line->useWorldSpace = true;
    line->SetPositions(Points());
  }
}

void RopeSimulation::Register(engine::Registry& registry) {
  using C = RopeSimulation;
  registry.Add<C>("RopeSimulation")
      .Field("top", &C::top)
      .Field("load", &C::load)
      .Field("ropeLength", &C::ropeLength)
      .Field("minLength", &C::minLength)
      .Field("maxLength", &C::maxLength)
      .Field("segments", &C::segments)
      .Field("mass", &C::mass)
      .Op("UpdateSpring", &C::UpdateSpring);
}

}  // namespace rope
