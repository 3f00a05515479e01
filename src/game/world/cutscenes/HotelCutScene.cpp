/*
 * Runs the hotel arrival in two halves. Start hides the driving view and, after a delay, a chain
 * of short steps enables the door's animator and sets the passengers walking one by one. The
 * second half is entered from outside through EndCutScene or EndCutScene2; nothing in the first
 * half calls them. Either one destroys the scene's object, so only one of them can finish a scene.
 */
#include "game/world/cutscenes/HotelCutScene.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/bus/wheeloption.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "game/world/passengers/PassengerHotelAi.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace game {

namespace {
constexpr const char* kOpenDoor = "PLEASE OPEN THE DOOR FOR PASSENGERS";
}

void HotelCutScene::Start() {
  Invoke([this] { StartCutScene(); }, kStartDelay);
  CutsceneHold::Show(VehicleCamera, false);
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world()))
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, false);
}

void HotelCutScene::StartCutScene() {
  // School mode skips the door only; the passengers set off all the same.
  if (!schoolMode && HotelDoorAnim) HotelDoorAnim->SetEnabled(true);
  StartCoroutine(NextFrame());
}

engine::Routine HotelCutScene::NextFrame() {
  // Puts one frame between enabling the door's animator and starting the first walker.
  co_await engine::NextFrame();
  StartMovingPassengers();
}

void HotelCutScene::StartMovingPassengers() { StartCoroutine(move()); }

engine::Routine HotelCutScene::move() {
  for (const auto& passenger : Passengers) {
    if (passenger)
      if (auto* walker = passenger->GetComponent<PassengerHotelAi>()) {
        walker->active = true;
        walker->ChangeAnimation(AiState::Walking);
      }
    // The gap also follows an empty entry, so the others keep their places in time: four entries
    // start at 0, 0.35, 0.7 and 1.05 s.
    co_await engine::WaitForSeconds(kPassengerGap);
  }
}

void HotelCutScene::EndCutScene() {
  // The walkers outside are hidden as BusPassenger is shown, so the passengers are not seen in
  // both places.
  for (const auto& passenger : Passengers) CutsceneHold::Show(passenger, false);
  CutsceneHold::Show(VehicleCamera, true);
  CutsceneHold::Show(BusPassenger, true);
  CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world());
  if (level != nullptr) {
    // The driving panel is up only while the camera switches and the menu is set to the door; it
    // goes again before the instruction is given.
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, true);
    level->SwitchCam();
  }
  if (StopWheelMenu* menu = world().FindObjectOfType<StopWheelMenu>(true)) menu->CurrentOption(wheeloption::Door);
  if (level != nullptr) {
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, false);
    level->GiveInstruction(kOpenDoor, false);
    // A kinematic body is not moved by forces, so the bus stays put during boarding. This scene
    // does not clear the flag again.
    if (engine::GameObject* bus = level->busObject())
      if (auto* body = bus->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::StartJourney);
  if (level != nullptr) {
    level->AutomaticDoor();
    level->ShowCutsceneScreen(CutsceneScreen::WheelInput, true);
  }
  world().Destroy(gameObject());
}

void HotelCutScene::EndCutScene2() {
  // Passes the level without bringing back the vehicle camera or the driving panel.
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world())) level->LevelPassed();
  world().Destroy(gameObject());
}

void HotelCutScene::Register(engine::Registry& registry) {
  using C = HotelCutScene;
  registry.Add<C>("HotelCutScene")
      .Field("HotelDoorAnim", &C::HotelDoorAnim)
      .Field("VehicleCamera", &C::VehicleCamera)
      .Field("CutSceneCamera", &C::CutSceneCamera)
      .Field("Passengers", &C::Passengers)
      .Field("BusPassenger", &C::BusPassenger)
      .Field("schoolMode", &C::schoolMode)
      .Op("StartCutScene", &C::StartCutScene)
      .Op("StartMovingPassengers", &C::StartMovingPassengers)
      .Op("EndCutScene", &C::EndCutScene)
      .Op("EndCutScene2", &C::EndCutScene2);
}

}  // namespace game
