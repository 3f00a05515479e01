/*
 * Undoes what a crossing scene set up, once, when the first "Kid" enters the trigger. It restores
 * the view and panel, frees the bus and the lanes, and removes the crossing's camera last.
 */
#include "game/world/cutscenes/KidsCutSceneEnd.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/bus/MoveCamera.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

void KidsCutSceneEnd::OnTriggerEnter(engine::Collider& other) {
  // Without a camera set, nothing is ended, not even the hold on the bus.
  if (!other.gameObject().CompareTag("Kid") || !cam || ended_) return;
  ended_ = true;
  if (auto* marker = cam->GetComponent<MoveCamera>())
    if (marker->vehicleCam)
      if (engine::Camera* camera = marker->vehicleCam->camera()) camera->farClipPlane = kDrivingFarClip;
  CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world());
  if (level != nullptr) level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, true);
  CutsceneHold::ReleaseBus(world());
  CutsceneHold::ReleaseTraffic();
  if (schoolCrossing && level != nullptr) {
    // Hides the display as a whole and leaves its parts set to red with the countdown, so that is
    // how they stand when the display is next shown.
    level->ShowCutsceneScreen(CutsceneScreen::Singal, false);
    level->ShowCutsceneScreen(CutsceneScreen::SingalRed, true);
    level->ShowCutsceneScreen(CutsceneScreen::SingalYellow, false);
    level->ShowCutsceneScreen(CutsceneScreen::SingalGreen, false);
    level->ShowCutsceneScreen(CutsceneScreen::signalTime, true);
  }
  // The MoveCamera read above sits on this object, so it goes only after that use.
  world().Destroy(*cam);
}

void KidsCutSceneEnd::Register(engine::Registry& registry) {
  using C = KidsCutSceneEnd;
  registry.Add<C>("KidsCutSceneEnd").Field("cam", &C::cam).Field("schoolCrossing", &C::schoolCrossing);
}

}  // namespace game
