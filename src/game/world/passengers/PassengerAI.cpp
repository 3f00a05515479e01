#include "game/world/passengers/PassengerAI.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "game/bus/myController.h"
#include "game/world/passengers/PassengerAnimations.h"
#include "game/world/passengers/PassengerLinks.h"
#include "game/world/passengers/WalkStep.h"

namespace game {

namespace {

engine::Transform* PointAt(const PassengerAI::PointList& route, int index) {
  engine::GameObject* point = route[static_cast<size_t>(index)].Get();
  return point ? &point->transform() : nullptr;
}

// A route handed over mid-walk may be shorter than the index reached on the one before (an exit
// route shorter than the walk-in route): the walk goes on from the route's last point.
int Within(const PassengerAI::PointList& route, int index) {
  return std::clamp(index, 0, static_cast<int>(route.size()) - 1);
}

}  // namespace

void PassengerAI::Move() {
  if (currentState != AiState::Idle) return;
  currentState = AiState::Walking;
  ChangeAnimation(AiState::Walking);
}

void PassengerAI::ChangeAnimation(AiState state) {
  if (!anim) return;
  switch (state) {
    case AiState::Idle: anim->SetTrigger("Idle"); break;
    case AiState::Sitting: anim->SetTrigger("Sit"); break;
    case AiState::Walking: anim->SetTrigger("Walk"); break;
  }
}

void PassengerAI::Sit() {
  if (myController* bus = PassengerLinks::Bus(world())) bus->ActivePassenger();
  if (engine::GameObject* bus = PassengerLinks::CurrentBus(world())) transform().SetParent(&bus->transform(), true);
  gameObject().SetActive(false);
  oneTime = false;
}

void PassengerAI::Awake() {
  if (anim && !anim->controller) anim->controller = PassengerAnimations::Controller(engine());
}

void PassengerAI::Update() {
  const float seconds = time().deltaTime();
  BeginWalks();
  if (active) WalkIn(seconds);
  if (activenew) WalkOut(seconds);
}

// The point index is shared by both walks: without this a walk out would go on from the index the
// walk in ended at, skipping the start of a longer exit route.
void PassengerAI::BeginWalks() {
  if (active && !walkingIn_) currentPoint = 0;
  if (activenew && !walkingOut_) currentPoint = static_cast<int>(WaypointsExit.size()) - 1;
  walkingIn_ = active;
  walkingOut_ = activenew;
}

void PassengerAI::MeasureTarget() {
  if (currentTarget)
    distanceFromDistination = glm::distance(transform().position(), currentTarget->transform().position());
}

void PassengerAI::WalkIn(float seconds) {
  MeasureTarget();
  // A walker sent with no route has arrived already.
  if (Waypoints.empty()) {
    active = walkingIn_ = false;
    Stop(true);
    return;
  }
  currentPoint = Within(Waypoints, currentPoint);
  const engine::Transform* point = PointAt(Waypoints, currentPoint);
  if (point == nullptr || WalkStep::Reached(transform(), *point)) {
    ++currentPoint;
    if (currentPoint >= static_cast<int>(Waypoints.size())) {
      active = walkingIn_ = false;
      currentPoint = static_cast<int>(Waypoints.size()) - 1;
      Stop(true);
    }
  }
  if (const engine::Transform* next = PointAt(Waypoints, currentPoint))
    WalkStep::Toward(transform(), *next, speed, seconds);
}

void PassengerAI::WalkOut(float seconds) {
  MeasureTarget();
  if (WaypointsExit.empty()) {
    activenew = walkingOut_ = false;
    Stop(false);
    return;
  }
  currentPoint = Within(WaypointsExit, currentPoint);
  const engine::Transform* point = PointAt(WaypointsExit, currentPoint);
  if (point == nullptr || WalkStep::Reached(transform(), *point)) {
    --currentPoint;
    if (currentPoint < 0) {
      activenew = walkingOut_ = false;
      currentPoint = 0;
      Stop(false);
      // The walk out ends at point 0; a step toward the route's far end would turn the figure back.
      return;
    }
  }
  if (const engine::Transform* next = PointAt(WaypointsExit, currentPoint))
    WalkStep::Toward(transform(), *next, speed, seconds);
}

void PassengerAI::Stop(bool intoBus) {
  if (oneTime) return;
  currentState = AiState::Idle;
  ChangeAnimation(AiState::Idle);
  if (intoBus)
    Invoke([this] { Sit(); }, kSeatDelay);
  else
    Invoke([this] { GoIntoStation(); }, kSeatDelay);
  oneTime = true;
}

// Someone who got off stays off: no seat counted, no figure shown, never carried along by the bus.
void PassengerAI::GoIntoStation() {
  gameObject().SetActive(false);
  oneTime = false;
}

void PassengerAI::Register(engine::Registry& registry) {
  registry.Add<PassengerAI>("PassengerAI")
      .Field("anim", &PassengerAI::anim)
      .Field("currentTarget", &PassengerAI::currentTarget)
      .Field("currentState", &PassengerAI::currentState)
      .Field("sittingPos", &PassengerAI::sittingPos)
      .Field("active", &PassengerAI::active)
      .Field("activenew", &PassengerAI::activenew)
      .Field("Waypoints", &PassengerAI::Waypoints)
      .Field("WaypointsExit", &PassengerAI::WaypointsExit)
      .Field("speed", &PassengerAI::speed)
      .Field("picked", &PassengerAI::picked)
      .Op("Move", &PassengerAI::Move)
      .Op("ChangeAnimation", &PassengerAI::ChangeAnimation)
      .Op("Sit", &PassengerAI::Sit);
}

}  // namespace game
