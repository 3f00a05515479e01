/*
 * Works a toll lane from three trigger events: entering stops the bus, staying decides whether the
 * barrier opens or the toll panel shows, and leaving lowers the barrier. ToolPlazaPaid is where
 * both kinds of lane meet: a free lane calls it directly, while a paid lane waits for it to be
 * called on the plaza handed to the level. The oneTime flag it sets ends the asking.
 */
#include "game/world/roadrules/ToolPlaza.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/roadrules/RoadRulesLevel.h"
#include "packages/traffic/TrafficStopLine.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void ToolPlaza::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (auto* body = vehicle->body()) {
      // Both velocities are cleared, or the bus would stop moving but go on turning. The body is
      // not locked, so it can drive on afterwards.
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void ToolPlaza::OnTriggerStay(engine::Collider& other) {
  // Comes before the oneTime test and leaves that flag alone, so a passing car neither pays for
  // the bus nor depends on it.
  if (other.gameObject().CompareTag("Traffic")) OpenBarrier();
  if (!other.gameObject().CompareTag("Player") || oneTime) return;
  if (!PaidPlaza) {
    ToolPlazaPaid();
    return;
  }
  // Asked again every step until the toll is paid.
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world())) {
    level->SetCurrentPayablePlaza(this);
    level->ShowRoadRulesScreen(RoadRulesScreen::ToolPlazaPanel, true);
  }
}

void ToolPlaza::OnTriggerExit(engine::Collider& other) {
  // A car still standing in the zone lifts the barrier again at its next stay event.
  if (other.gameObject().CompareTag("Player") || other.gameObject().CompareTag("Traffic")) CloseBarrier();
}

void ToolPlaza::ToolPlazaPaid() {
  OpenBarrier();
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world()))
    level->GiveInstruction("PLEASE SLOW DOWN ON TOOL PLAZA", true);
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
  // Without this, the stay handler of a free lane would repeat the message and the sound at every
  // step.
  oneTime = true;
  for (const auto& particle : particles)
    if (particle) particle->SetActive(false);
}

void ToolPlaza::OpenBarrier() {
  if (anim) {
    // The two bools are written as opposites, so the animator is not left with both requests set.
    anim->SetBool("Open", true);
    anim->SetBool("Close", false);
  }
  if (stopLine) stopLine->Open();
}

void ToolPlaza::CloseBarrier() {
  if (anim) {
    anim->SetBool("Open", false);
    anim->SetBool("Close", true);
  }
  if (stopLine) stopLine->Close();
}

void ToolPlaza::Register(engine::Registry& registry) {
  using C = ToolPlaza;
  registry.Add<C>("ToolPlaza")
      .Field("anim", &C::anim)
      .Field("oneTime", &C::oneTime)
      .Field("particles", &C::particles)
      .Field("PaidPlaza", &C::PaidPlaza)
      .Field("stopLine", &C::stopLine)
      .Op("ToolPlazaPaid", &C::ToolPlazaPaid)
      .Op("OpenBarrier", &C::OpenBarrier)
      .Op("CloseBarrier", &C::CloseBarrier);
}

}  // namespace game
