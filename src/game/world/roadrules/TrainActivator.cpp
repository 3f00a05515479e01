/*
 * Runs a crossing in two halves joined by the train's animation. Entering rings the bells, holds
 * the bus, hides the gameplay panel and schedules ActiveTrain; enabling the train's animator then
 * plays the pass. At its end TrainPass::PassEnded calls OpenStick, which undoes the hold and
 * brings the panel back, so a pass that never reaches its end leaves the bus held.
 */
#include "game/world/roadrules/TrainActivator.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/world/roadrules/RoadRulesLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

// A kinematic body is not moved by forces or collisions, so the engine cannot push the bus on
// while it is held.
void HoldBus(engine::World& world, bool held) {
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world))
    if (auto* body = vehicle->body()) body->isKinematic = held;
}

}  // namespace

void TrainActivator::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || oneTime) return;
  if (ringsSound) ringsSound->Play();
  Invoke([this] { ActiveTrain(); }, kTrainSeconds);
  HoldBus(world(), true);
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world()))
    level->ShowRoadRulesScreen(RoadRulesScreen::GameplayPanel, false);
  // Keeps a second entry from scheduling another train and holding the bus again.
  oneTime = true;
}

void TrainActivator::ActiveTrain() {
  if (train) train->SetEnabled(true);
  if (TrainSound) TrainSound->Play();
}

// Undoes both parts of the entry, the hold and the hidden panel; a new step added there needs its
// reverse here.
void TrainActivator::OpenStick() {
  if (trainStick1) trainStick1->SetTrigger("Open");
  if (trainStick2) trainStick2->SetTrigger("Open");
  HoldBus(world(), false);
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world()))
    level->ShowRoadRulesScreen(RoadRulesScreen::GameplayPanel, true);
}

void TrainActivator::Register(engine::Registry& registry) {
  using C = TrainActivator;
  registry.Add<C>("TrainActivator")
      .Field("train", &C::train)
      .Field("trainStick1", &C::trainStick1)
      .Field("trainStick2", &C::trainStick2)
      .Field("ringsSound", &C::ringsSound)
      .Field("TrainSound", &C::TrainSound)
      .Field("oneTime", &C::oneTime)
      .Op("ActiveTrain", &C::ActiveTrain)
      .Op("OpenStick", &C::OpenStick);
}

}  // namespace game
