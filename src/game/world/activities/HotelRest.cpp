/*
 * Runs a rest as one coroutine: TakeRest sets resting and starts Rest, which drives the cover
 * through SetCover and clears the flag at the end, so two rests cannot overlap.
 */
#include "game/world/activities/HotelRest.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void HotelRest::SetCover(float alpha) {
  if (!fade) return;
  // The image's object is active only while the cover is at least partly visible, so a fully
  // transparent image does not stay on the screen.
  fade->gameObject().SetActive(alpha > 0.0f);
  fade->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void HotelRest::TakeRest() {
  if (resting) return;
  resting = true;
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    level->ShowRoadsideScreen(RoadsideScreen::TakeRestBtn, false);
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::ButtonPressed);
  StartCoroutine(Rest());
}

engine::Routine HotelRest::Rest() {
  // Alpha follows elapsed time, not frames: 0.25 seconds in, it is 0.25.
  for (float t = 0.0f; t < kFadeSeconds; t += time().deltaTime()) {
    SetCover(t / kFadeSeconds);
    co_await engine::NextFrame();
  }
  // The loop ends without having drawn full cover, so it is set here before the label appears.
  SetCover(1.0f);
  if (label) label->SetActive(true);
  co_await engine::WaitForSeconds(kRestSeconds);
  if (label) label->SetActive(false);
  for (float t = kFadeSeconds; t > 0.0f; t -= time().deltaTime()) {
    SetCover(t / kFadeSeconds);
    co_await engine::NextFrame();
  }
  SetCover(0.0f);
  // The bus is the player's again.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) {
    if (auto* body = vehicle->body()) {
      body->isKinematic = false;
      // Clears all position and rotation locks, whichever were set; releasing isKinematic alone
      // would leave them in force.
      body->constraints = engine::RigidbodyConstraints::None;
    }
    vehicle->engineRunning = true;
  }
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) {
    level->SetObjective(kMessage);
    level->ShowRoadsideScreen(RoadsideScreen::ObjectivePanel, true);
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, true);
    level->ShowRoadsideScreen(RoadsideScreen::WheelInput, true);
  }
  resting = false;
}

void HotelRest::Register(engine::Registry& registry) {
  using C = HotelRest;
  registry.Add<C>("HotelRest")
      .Field("fade", &C::fade)
      .Field("label", &C::label)
      .Field("resting", &C::resting)
      .Op("TakeRest", &C::TakeRest);
}

}  // namespace game
