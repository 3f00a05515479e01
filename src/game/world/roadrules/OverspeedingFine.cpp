/*
 * Runs a checkpoint that settles once. OnTriggerEnter halts the bus, OnTriggerStay picks the
 * outcome, and both outcomes go through OpenAndFinish, which shows the message, removes the
 * barrier and may schedule the activity's completion. The fined flag means the check is settled,
 * with or without a fine, and only OnTriggerStay sets it.
 */
#include "game/world/roadrules/OverspeedingFine.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Coins.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/world/roadrules/RoadRulesLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void OverspeedingFine::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (auto* body = vehicle->body()) {
      body->SetVelocity(glm::vec3(0.0f));
      // Spin is cleared as well, or the bus would go on turning on the spot.
      body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void OverspeedingFine::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || fined) return;
  RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world());
  if (level != nullptr && level->speedLimitExceeded()) {
    auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
    // Returns with fined still false, so later stay callbacks try again until the speed drops
    // below 3. The negated test also waits on a NaN speed.
    if (vehicle == nullptr || !(vehicle->speed < kRestSpeed)) return;
    GiveFine();
    if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::CurrencyItemPurchase);
    fined = true;
    return;
  }
  // Reached when no limit was exceeded or there is no level, and does not wait for the bus to
  // rest.
  OnlyChecking();
  fined = true;
}

void OverspeedingFine::GiveFine() {
  // A fine may take the balance below zero (the driver owes it), but never wraps round.
  SaveData::Instance->UserCoins = Coins::Subtract(SaveData::Instance->UserCoins, fine);
  // Must follow the subtraction so that the saved balance includes the fine.
  SaveLoadManager::SaveGame();
  OpenAndFinish("YOU GOT 200 FINE FOR OVERSPEEFING");
}

void OverspeedingFine::OnlyChecking() { OpenAndFinish("BUS CHECKING IS DONE ALL OK PLEASE GO!"); }

void OverspeedingFine::OpenAndFinish(const char* message) {
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world())) level->GiveInstruction(message, true);
  if (ClosingBarrier) ClosingBarrier->SetActive(false);
  // The barrier is already open by now; only the completion waits the extra second.
  if (activity) Invoke([this] { ActivtityCompleted(); }, kActivitySeconds);
}

void OverspeedingFine::ActivtityCompleted() {
  // Looked up afresh because the level may have changed during the delay. The objects below are
  // hidden even without one.
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world())) level->ReportActivityCompleted();
  for (const auto& object : deactive)
    if (object) object->SetActive(false);
}

void OverspeedingFine::Register(engine::Registry& registry) {
  using C = OverspeedingFine;
  registry.Add<C>("OverspeedingFine")
      .Field("ClosingBarrier", &C::ClosingBarrier)
      .Field("fine", &C::fine)
      .Field("activity", &C::activity)
      .Field("deactive", &C::deactive)
      .Op("GiveFine", &C::GiveFine)
      .Op("OnlyChecking", &C::OnlyChecking)
      .Op("ActivtityCompleted", &C::ActivtityCompleted);
}

}  // namespace game
