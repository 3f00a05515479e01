/*
 * Washes the bus by scrubbing a gantry clip: each Wash() call moves currentValue by one frame's
 * travel and poses the clip at that fraction. LeftSide selects the pass, outward lowering the dirt
 * and then back raising the shine. Update notices when the gantry is home again and calls
 * WashingDone, which gives the bus back to the driver; oneTime then turns further Wash() calls
 * away.
 */
#include "game/world/activities/WashStation.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/bus/PlayerBus.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void WashStation::Start() { StartCoroutine(StartClip()); }

engine::Routine WashStation::StartClip() {
  co_await engine::WaitForSeconds(2.0);
  if (!anim) co_return;
  anim->Play(animName);
  // At speed 0 the clip is playing but does not advance by itself, so PoseGantry alone decides
  // where the gantry stands.
  if (engine::AnimationState* s = anim->state(animName)) s->speed = 0.0f;
}

void WashStation::PoseGantry() {
  if (!anim) return;
  if (engine::AnimationState* s = anim->state(animName)) {
    // Setting the time only picks the pose; Sample applies it to the gantry straight away.
    s->SetNormalizedTime(currentValue);
    anim->Sample();
  }
}

void WashStation::SetBodyFloat(const char* property, float value) {
  auto* bus = LevelLink::Find<PlayerBus>(world());
  myController* controller = bus != nullptr ? bus->busController() : nullptr;
  // With no bus or body the write is dropped, yet the callers' dirtAmount and shine still move on.
  if (controller != nullptr && controller->busBody) controller->busBody->material().SetFloat(property, value);
}

void WashStation::Update() {
  // LeftSide is needed here because currentValue starts at 0, already below kHomeValue; without it
  // the wash would end on the first frame.
  if (LeftSide && !oneTime && currentValue < kHomeValue) {
    WashingDone();
    oneTime = true;
  }
}

void WashStation::Wash() {
  // A button still held after the wash has ended polishes nothing more.
  if (oneTime) return;
  if (LeftSide)
    RightSideWashing();
  else
    LeftSideWashing();
}

void WashStation::LeftSideWashing() {
  const float dt = time().deltaTime();
  currentValue += dt * kTravelPerSecond;
  // Going from 0 to 1 at 0.05 per second takes 20 s, in which the dirt falls by 20 * 0.025 = 0.5,
  // from its default 0.5 to about 0. The frame that reaches 1 only flips the pass and neither
  // poses nor cleans.
  if (currentValue < 1.0f) {
    PoseGantry();
    dirtAmount -= dt * kDirtPerSecond;
    SetBodyFloat("_DirtAmount", dirtAmount);
  } else {
    LeftSide = true;
  }
}

void WashStation::RightSideWashing() {
  const float dt = time().deltaTime();
  // From 1 to below 0.05 takes 0.95 / 0.05 = 19 s, which brings shine to about 19 * 0.015 = 0.285.
  // There is no lower limit here; Update ends the pass.
  currentValue -= dt * kTravelPerSecond;
  shine += dt * kShinePerSecond;
  SetBodyFloat("_Shine", shine);
  PoseGantry();
}

void WashStation::WashingDone() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // The body is made dynamic again before engine and controls return, so physics can move the bus
  // by the time the driver has it.
  if (vehicle != nullptr)
    if (auto* body = vehicle->body()) body->isKinematic = false;
  auto* bus = LevelLink::Find<PlayerBus>(world());
  myController* controller = bus != nullptr ? bus->busController() : nullptr;
  if (controller != nullptr && controller->WashCam) controller->WashCam->SetActive(false);
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) {
    level->ShowRoadsideScreen(RoadsideScreen::WashingPanel, false);
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, true);
    level->ShowRoadsideScreen(RoadsideScreen::WheelInput, true);
    level->SetRoadsideFlag(RoadsideFlag::CarWashArea, false);
    level->ShowRoadsideScreen(RoadsideScreen::ObjectivePanel, true);
  }
  // The bay stopped the engine and the driver's controls with it: both come back together.
  if (vehicle != nullptr) {
    vehicle->engineRunning = true;
    vehicle->canControl = true;
  }
  if (WashingParticle) WashingParticle->SetActive(false);
  // The panel goes with its button, so no release will pause the noise.
  if (washingSound) washingSound->Pause();
  if (level != nullptr) {
    level->SetObjective("BUS WASHING HAS BEEN DONE NOW YOU CAN MOVE FORWARD");
    level->ShowRoadsideScreen(RoadsideScreen::InstructionPanel, false);
  }
}

void WashStation::Register(engine::Registry& registry) {
  using C = WashStation;
  registry.Add<C>("WashStation")
      .Field("animName", &C::animName)
      .Field("anim", &C::anim)
      .Field("currentValue", &C::currentValue)
      .Field("LeftSide", &C::LeftSide)
      .Field("oneTime", &C::oneTime)
      .Field("dirtAmount", &C::dirtAmount)
      .Field("shine", &C::shine)
      .Field("WashingParticle", &C::WashingParticle)
      .Field("washingSound", &C::washingSound)
      .Op("Wash", &C::Wash)
      .Op("LeftSideWashing", &C::LeftSideWashing)
      .Op("RightSideWashing", &C::RightSideWashing)
      .Op("WashingDone", &C::WashingDone);
}

}  // namespace game
