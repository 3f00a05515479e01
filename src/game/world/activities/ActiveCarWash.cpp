/*
 * Runs a timed wash on the player's bus. The trigger entry reads the dirt from the bus material,
 * freezes the vehicle, disables its own collider and starts the wait coroutine, which drives the
 * progress bar and the material until the time is up. Level, bus and vehicle are looked up again
 * as the wash goes on, so a missing one only drops its own part of the sequence.
 */
#include "game/world/activities/ActiveCarWash.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

myController* BusOf(engine::World& world) {
  auto* bus = LevelLink::Find<PlayerBus>(world);
  return bus != nullptr ? bus->busController() : nullptr;
}

// Null when the bus, its controller or the body renderer is missing; callers then leave the
// material alone.
engine::Renderer* BodyOf(engine::World& world) {
  myController* controller = BusOf(world);
  return controller != nullptr && controller->busBody ? controller->busBody.Get() : nullptr;
}

void SetKinematic(engine::World& world, bool kinematic) {
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world))
    if (auto* body = vehicle->body()) body->isKinematic = kinematic;
}

}  // namespace

void ActiveCarWash::ShowSprays(bool shown) {
  for (const auto& spray : washingParticles)
    if (spray) spray->SetActive(shown);
}

void ActiveCarWash::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  auto* box = gameObject().GetComponent<engine::BoxCollider>();
  // The collider goes off at once, but its other enters of this step still arrive.
  if (box != nullptr && !box->enabled()) return;
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, false);
  if (StandingPartilce) StandingPartilce->SetActive(false);
  ShowSprays(true);
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::carWashingSlider, true);
  engine::Renderer* body = BodyOf(world());
  // Without a body renderer the countdown starts at 0, and wait then subtracts nothing.
  currentDirtAmount = body != nullptr ? body->material().GetFloat("_DirtAmount") : 0.0f;
  SetKinematic(world(), true);
  if (box != nullptr) box->SetEnabled(false);
  StartCoroutine(wait());
}

engine::Routine ActiveCarWash::wait() {
  float t = 0.0f;
  while (t < kWashSeconds) {
    // After 1.5 s the bar gets 1.5 / 3 = 0.5; the loop ends before a value of 1 is sent.
    if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) level->SetCarWashProgress(t / kWashSeconds);
    // The loss depends on the frame rate: at 60 frames a second about 180 frames take off 0.18, at
    // 30 about 90 take off 0.09.
    if (currentDirtAmount > 0.0f) currentDirtAmount -= kDirtPerFrame;
    if (engine::Renderer* body = BodyOf(world())) body->material().SetFloat("_DirtAmount", currentDirtAmount);
    co_await engine::NextFrame();
    t += time().deltaTime();
  }
  if (myController* controller = BusOf(world())) controller->dirtAmount = 0.0f;
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::carWashingSlider, false);
  ShowSprays(false);
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, true);
  SetKinematic(world(), false);
  if (activaty) {
    if (level != nullptr) level->ReportActivityCompleted();
    // Holds the bus again after the release above, so an activity wash ends with it frozen, while
    // an ordinary wash ends with it released.
    SetKinematic(world(), true);
    if (auto* bus = LevelLink::Find<PlayerBus>(world()))
      if (engine::GameObject* object = bus->busObject()) object->transform().Rotate({0.0f, 180.0f, 0.0f});
    if (level != nullptr) {
      level->MissionActivityDone();
      level->ShowRoadsideScreen(RoadsideScreen::carWashingSlider, false);
    }
  }
  // The wash itself is already over here; only the idle effect waits these further 5 s.
  co_await engine::WaitForSeconds(kIdleAgainSeconds);
  if (StandingPartilce) StandingPartilce->SetActive(true);
}

void ActiveCarWash::Register(engine::Registry& registry) {
  registry.Add<ActiveCarWash>("ActiveCarWash")
      .Field("washingParticles", &ActiveCarWash::washingParticles)
      .Field("currentDirtAmount", &ActiveCarWash::currentDirtAmount)
      .Field("StandingPartilce", &ActiveCarWash::StandingPartilce)
      .Field("activaty", &ActiveCarWash::activaty);
}

}  // namespace game
