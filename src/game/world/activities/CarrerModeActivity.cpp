/*
 * Parks the bus at an arrival bay and later passes the level, in two separate phases. The trigger
 * docks the vehicle: it freezes it, switches the screens and camera, moves it to the parking pose
 * and asks for the doors, then raises oneTime. ActivityCompleted starts the second phase, a
 * delayed coroutine that passes the level and holds the vehicle again. The two phases share
 * docked_.
 */
#include "game/world/activities/CarrerModeActivity.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/ActivityLevel.h"
#include "game/world/passengers/BusStopManager.h"
#include "game/world/passengers/PassengerLinks.h"
#include "game/world/passengers/StopCabinActions.h"
#include "game/world/passengers/StopScreens.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace game {

namespace {

// Stops the body of `object` dead and takes it out of the simulation (kinematic).
void Freeze(engine::GameObject* object) {
  if (object == nullptr) return;
  auto* body = object->GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  body->SetVelocity(glm::vec3(0.0f));
  body->SetAngularVelocity(glm::vec3(0.0f));
  body->isKinematic = true;
}

// The vehicle behind a collider: the body it belongs to, or the collider's own object.
engine::GameObject& VehicleOf(engine::Collider& collider) {
  // The collider may sit on a child of the bus, and moving that child would leave the bus itself
  // behind.
  if (engine::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject();
  return collider.gameObject();
}

void PlaySound(SoundType type) {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(type);
}

}  // namespace

void CarrerModeActivity::OnTriggerEnter(engine::Collider& other) {
  // The tag is read from the collider's own object, not from the vehicle that VehicleOf finds.
  if (oneTime || !other.gameObject().CompareTag("Player")) return;
  ActivityLevel* level = LevelLink::Find<ActivityLevel>(world());
  // Without a level oneTime stays false, so a later entry can still dock the bus.
  if (level == nullptr) return;
  Dock(VehicleOf(other), *level);
}

void CarrerModeActivity::Dock(engine::GameObject& vehicle, ActivityLevel& level) {
  docked_ = &vehicle;
  Freeze(&vehicle);

  StopCabinActions* cabin = LevelLink::Find<StopCabinActions>(world());
  if (cabin != nullptr) cabin->SwitchCam();
  // The menu may be hidden with its panel; a level without one skips the step.
  if (StopWheelMenu* menu = world().FindObjectOfType<StopWheelMenu>(true)) menu->CurrentOption(wheeloption::Door);

  if (StopScreens* screens = LevelLink::Find<StopScreens>(world())) {
    screens->ShowStopScreen(StopScreen::GameplayPanel, false);
    screens->GiveInstruction(kMessage, false);
  }

  // The current bus is frozen as well, in case it is not the object the trigger resolved to.
  Freeze(PassengerLinks::CurrentBus(world()));
  level.DockAt(gameObject());

  // Without a pose the bus stays where it was frozen.
  if (resetPos) {
    vehicle.transform().SetPosition(resetPos->transform().position());
    vehicle.transform().SetRotation(resetPos->transform().rotation());
  }
  HideStopMarker();

  PlaySound(SoundType::ReachedBusStation);
  if (cabin != nullptr) cabin->AutomaticDoor();
  // ArrivalUnloading polls this flag to begin, so it goes up only after the docking steps.
  oneTime = true;
}

void CarrerModeActivity::HideStopMarker() {
  if (!BusStation) return;
  if (auto* stop = BusStation->GetComponent<BusStopManager>())
    if (stop->particle) stop->particle->SetActive(false);
}

void CarrerModeActivity::ActivityCompleted() { StartCoroutine(wait()); }

engine::Routine CarrerModeActivity::wait() {
  co_await engine::WaitForSeconds(kPassDelay);
  // Looked up after the wait because the level may have gone during those seconds; then nothing is
  // passed.
  ActivityLevel* level = LevelLink::Find<ActivityLevel>(world());
  if (level == nullptr) co_return;
  level->LevelPassed();
  // The doors close below; the bus must not roll off the bay meanwhile.
  Freeze(docked_ ? docked_.Get() : PassengerLinks::CurrentBus(world()));
  level->ShiftCamera();
  level->Door();
  PlaySound(SoundType::CoinAdd);
}

void CarrerModeActivity::Register(engine::Registry& registry) {
  registry.Add<CarrerModeActivity>("CarrerModeActivity")
      .Field("BusStation", &CarrerModeActivity::BusStation)
      .Field("oneTime", &CarrerModeActivity::oneTime)
      .Field("resetPos", &CarrerModeActivity::resetPos)
      .Op("ActivityCompleted", &CarrerModeActivity::ActivityCompleted);
}

}  // namespace game
