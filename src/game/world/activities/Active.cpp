/*
 * Handles a trigger entry in two independent parts: the player's arrival, when it is enabled and a
 * level is found, and the display of extra objects for any collider. Arrive picks one of three
 * endings from LevelPassed and CutScene, and each uses AskForDoors to switch the view, menu and
 * instruction and to hold the bus before the automatic door is started.
 */
#include "game/world/activities/Active.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace game {

namespace {

// Empty or destroyed references in the list are skipped.
void ShowAll(const Active::ObjectList& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

}  // namespace

void Active::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && disableObj)
    if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) Arrive(*level);
  if (active) ShowAll(activeObject, true);
}

void Active::HoldBus(RoadsideLevel& level) {
  // A kinematic body is no longer moved by forces, so the bus stays put. Nothing in this class
  // sets it back.
  if (engine::GameObject* bus = level.busObject())
    if (auto* body = bus->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

void Active::AskForDoors(RoadsideLevel& level) {
  level.SwitchCam();
  if (StopWheelMenu* menu = world().FindObjectOfType<StopWheelMenu>(true)) menu->CurrentOption(wheeloption::Door);
  level.ShowRoadsideScreen(RoadsideScreen::GameplayPanel, false);
  level.GiveInstruction(kMessage, false);
  HoldBus(level);
}

void Active::Arrive(RoadsideLevel& level) {
  if (obj) obj->SetActive(false);
  // CutScene counts only when LevelPassed is set: a stop with CutScene alone still takes this
  // intermediate branch.
  if (!LevelPassed) {
    HoldBus(level);
    AskForDoors(level);
    if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::StartJourney);
    level.AutomaticDoor();
    level.ShowRoadsideScreen(RoadsideScreen::WheelInput, true);
    ShowAll(p, false);
  } else if (CutScene) {
    AskForDoors(level);
    level.AutomaticDoor();
    level.SetRoadsideFlag(RoadsideFlag::MissionPassCutSceneArea, true);
    level.SetCurrentCutScene(cutScene.Get());
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    ShowAll(p, false);
  } else {
    level.SetRoadsideFlag(RoadsideFlag::ReachedLevelPassArea, true);
    AskForDoors(level);
    level.AutomaticDoor();
  }
}

void Active::Register(engine::Registry& registry) {
  using C = Active;
  registry.Add<C>("Active")
      .Field("obj", &C::obj)
      .Field("disableObj", &C::disableObj)
      .Field("LevelPassed", &C::LevelPassed)
      .Field("CutScene", &C::CutScene)
      .Field("cutScene", &C::cutScene)
      .Field("p", &C::p)
      .Field("activeObject", &C::activeObject)
      .Field("active", &C::active);
}

}  // namespace game
