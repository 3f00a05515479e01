/*
 * Moves a figure one frame toward a waypoint and turns it that way, keeping no state between
 * calls, so the caller picks the next waypoint once Reached says so.
 */
#include "game/world/passengers/WalkStep.h"

#include <glm/glm.hpp>

#include "engine/math/Math.h"

namespace game {

namespace {

// A waypoint straight above or below gives no heading; the figure keeps the one it has.
constexpr float kMinHeading = 1e-4f;

}  // namespace

bool WalkStep::Reached(const engine::Transform& figure, const engine::Transform& point) {
  return glm::distance(figure.position(), point.position()) < kReachDistance;
}

void WalkStep::Toward(engine::Transform& figure, const engine::Transform& point, float speed, float seconds) {
  const glm::vec3 target = point.position();
  figure.SetPosition(engine::math::MoveTowards(figure.position(), target, speed * seconds));

  // Taken after the move, so a figure that has just landed on the point has no direction left and
  // keeps its heading.
  const glm::vec3 direction = target - figure.position();
  if (glm::length(glm::vec2(direction.x, direction.z)) < kMinHeading) return;
  // At speed 1.5 and 0.02 s the step is at most 0.03 m and the turn covers 0.06 of the remaining
  // angle.
  const glm::quat turned =
      engine::math::Slerp(figure.rotation(), engine::math::LookRotation(direction), 2.0f * speed * seconds);
  const float heading = engine::math::EulerAngles(turned).y;
  figure.SetRotation(engine::math::Euler(glm::vec3(0.0f, heading, 0.0f)));
}

}  // namespace game
