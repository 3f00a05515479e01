/*
 * Measures how far the figure moved since the last frame and turns that into one swing angle for
 * all four limbs. Distance drives the phase and speed drives the amplitude, so the stride follows
 * the ground covered. The work is done in LateUpdate, after the frame's Update calls have moved
 * the walker.
 */
#include "game/world/passengers/LimbSwing.h"

#include <cmath>
#include <string_view>

#include "engine/core/Registry.h"
#include "engine/math/Math.h"

namespace game {

namespace {

constexpr float kTwoPi = 6.2831853f;
// How fast the swing grows or settles, in walking-speed swings per second: a walker that stops
// lowers its limbs within a quarter of a second instead of freezing mid-stride.
constexpr float kSettleRate = 4.0f;

// Searches depth first: a child's whole branch is tried before its next sibling, and the starting
// object itself is not tested.
engine::GameObject* FindDescendant(const engine::Transform& from, std::string_view name) {
  for (engine::Transform* child : from.children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
    if (engine::GameObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

void Swing(const engine::Ref<engine::GameObject>& limb, float degrees) {
  if (limb) limb->transform().SetLocalRotation(engine::math::AngleAxis(degrees, glm::vec3(1, 0, 0)));
}

}  // namespace

void LimbSwing::Start() {
  for (auto [limb, limbName] : {std::pair{&ArmLeft, "ArmLeft"}, std::pair{&ArmRight, "ArmRight"},
                                std::pair{&LegLeft, "LegLeft"}, std::pair{&LegRight, "LegRight"}})
    if (!*limb) *limb = FindDescendant(transform(), limbName);
}

void LimbSwing::LateUpdate() {
  const float seconds = time().deltaTime();
  const glm::vec3 position = transform().position();
  // Height is left out, so only movement over the ground counts; the first frame has no earlier
  // position and counts as standing.
  const float moved =
      measured_ ? glm::length(glm::vec2(position.x - lastPosition_.x, position.z - lastPosition_.z)) : 0.0f;
  lastPosition_ = position;
  measured_ = true;
  if (seconds <= 0.0f) return;  // paused: the limbs hold their pose

  const float speed = moved / seconds;
  // At 1 m/s with the default 2 m/s and 30 degrees, the wanted swing is 15 degrees; faster walkers
  // stay at 30.
  const float wanted = swingDegrees * engine::math::Clamp01(walkingSpeed > 0.0f ? speed / walkingSpeed : 0.0f);
  if (wanted == 0.0f && amplitude_ == 0.0f && angle_ == 0.0f) return;  // standing: leave the pose to the animator
  amplitude_ = engine::math::MoveTowards(amplitude_, wanted, swingDegrees * kSettleRate * seconds);
  // With a 1.4 m stride, 0.35 m adds a quarter turn, taking the sine from 0 to 1.
  if (strideLength > 0.0f) phase_ = std::fmod(phase_ + kTwoPi * moved / strideLength, kTwoPi);
  angle_ = amplitude_ * std::sin(phase_);
  Pose();
}

void LimbSwing::Pose() {
  Swing(LegLeft, angle_);
  Swing(LegRight, -angle_);
  Swing(ArmLeft, -angle_);
  Swing(ArmRight, angle_);
}

void LimbSwing::Register(engine::Registry& registry) {
  registry.Add<LimbSwing>("LimbSwing")
      .Field("swingDegrees", &LimbSwing::swingDegrees)
      .Field("walkingSpeed", &LimbSwing::walkingSpeed)
      .Field("strideLength", &LimbSwing::strideLength)
      .Field("ArmLeft", &LimbSwing::ArmLeft)
      .Field("ArmRight", &LimbSwing::ArmRight)
      .Field("LegLeft", &LimbSwing::LegLeft)
      .Field("LegRight", &LimbSwing::LegRight);
}

}  // namespace game
