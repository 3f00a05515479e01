/*
 * Turns the prop's switches into a short list of steps on enabling and runs that list every frame.
 * Moving heads for targetPosition, and PingPong swaps that target between the two ends, so the two
 * steps work together through it.
 */
#include "game/world/props/AnimatedObject.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/math/Math.h"

namespace game {

void AnimatedObject::OnEnable() {
  if (isRotating) OnAnimate.push_back(Step::Rotating);
  // Without isMoving the ping-pong switch has no effect.
  if (!isMoving) return;
  startPosition = transform().position();
  newPosition = targetPosition = startPosition + moveDistance;
  OnAnimate.push_back(Step::Moving);
  if (isPingPong) OnAnimate.push_back(Step::PingPong);
}

// Enabling appends to the list, so it must be emptied here; otherwise a second enabling would run
// each step twice per frame.
void AnimatedObject::OnDisable() { OnAnimate.clear(); }

void AnimatedObject::Run(Step step) {
  switch (step) {
    case Step::Rotating: return transform().Rotate(rotationSpeed);
    case Step::Moving:
      return transform().SetPosition(
          engine::math::MoveTowards(transform().position(), targetPosition, speed * time().deltaTime()));
    case Step::PingPong:
      // Runs after Moving, so it judges the position just reached. The exact comparison works
      // because the target is always a plain copy of one of the ends.
      if (glm::distance(transform().position(), targetPosition) < kTurnDistance)
        targetPosition = targetPosition == startPosition ? newPosition : startPosition;
      return;
  }
}

void AnimatedObject::Update() {
  for (Step step : OnAnimate) Run(step);
}

void AnimatedObject::Register(engine::Registry& registry) {
  registry.Add<AnimatedObject>("AnimatedObject")
      .Field("isRotating", &AnimatedObject::isRotating)
      .Field("rotationSpeed", &AnimatedObject::rotationSpeed)
      .Field("isMoving", &AnimatedObject::isMoving)
      .Field("isPingPong", &AnimatedObject::isPingPong)
      .Field("moveDistance", &AnimatedObject::moveDistance)
      .Field("speed", &AnimatedObject::speed);
}

}  // namespace game
