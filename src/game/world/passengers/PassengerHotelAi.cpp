/*
 * Walks a figure along Waypoints while active is set, then clears the flag and fires "Idle".
 * Update measures the distance to the target, takes the next point when the current one is
 * reached, and moves one step through WalkStep. Nothing here sets active, so the walk begins when
 * it is set from outside.
 */
#include "game/world/passengers/PassengerHotelAi.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "game/world/passengers/PassengerAnimations.h"
#include "game/world/passengers/WalkStep.h"

namespace game {

namespace {

// The index must lie within the route, as it is not checked here; an empty slot gives nullptr.
engine::Transform* PointAt(const PassengerHotelAi::PointList& route, int index) {
  engine::GameObject* point = route[static_cast<size_t>(index)].Get();
  return point ? &point->transform() : nullptr;
}

}  // namespace

void PassengerHotelAi::ChangeAnimation(AiState state) {
  if (!anim) return;
  switch (state) {
    case AiState::Idle: anim->SetTrigger("Idle"); break;
    case AiState::Sitting: anim->SetTrigger("Sit"); break;
    case AiState::Walking: anim->SetTrigger("Walk"); break;
  }
}

void PassengerHotelAi::Awake() {
  // An animator that already has a controller keeps it.
  if (anim && !anim->controller) anim->controller = PassengerAnimations::Controller(engine());
}

void PassengerHotelAi::Start() {
  // The target serves only the distance measurement; the steps follow currentPoint.
  if (!Waypoints.empty()) currentTarget = Waypoints[0];
}

void PassengerHotelAi::Update() {
  if (!active) return;
  if (currentTarget)
    distanceFromDistination = glm::distance(transform().position(), currentTarget->transform().position());
  const int count = static_cast<int>(Waypoints.size());
  // With no route the walker is where it should stand.
  if (count == 0) {
    active = false;
    currentState = AiState::Idle;
    ChangeAnimation(AiState::Idle);
    return;
  }
  // The index may not fit the route as it is now: 7 with three points becomes 2.
  currentPoint = std::clamp(currentPoint, 0, count - 1);
  const engine::Transform* point = PointAt(Waypoints, currentPoint);
  // An empty slot counts as reached, so a gap in the route does not hold the walker up.
  if (point == nullptr || WalkStep::Reached(transform(), *point)) {
    ++currentPoint;
    if (currentPoint >= count) {
      active = false;
      // The index returns to the last point because the step below still reads the route in this
      // final frame.
      currentPoint = count - 1;
      currentState = AiState::Idle;
      ChangeAnimation(AiState::Idle);
    }
  }
  if (const engine::Transform* next = PointAt(Waypoints, currentPoint))
    WalkStep::Toward(transform(), *next, speed, time().deltaTime());
}

void PassengerHotelAi::Register(engine::Registry& registry) {
  registry.Add<PassengerHotelAi>("PassengerHotelAi")
      .Field("anim", &PassengerHotelAi::anim)
      .Field("currentTarget", &PassengerHotelAi::currentTarget)
      .Field("currentState", &PassengerHotelAi::currentState)
      .Field("sittingPos", &PassengerHotelAi::sittingPos)
      .Field("active", &PassengerHotelAi::active)
      .Field("activenew", &PassengerHotelAi::activenew)
      .Field("Waypoints", &PassengerHotelAi::Waypoints)
      .Field("WaypointsExit", &PassengerHotelAi::WaypointsExit)
      .Field("speed", &PassengerHotelAi::speed)
      .Field("picked", &PassengerHotelAi::picked)
      .Op("ChangeAnimation", &PassengerHotelAi::ChangeAnimation);
}

}  // namespace game
