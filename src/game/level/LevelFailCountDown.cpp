/*
 * Runs a one-second-step countdown as a coroutine and decides the level by the fuel left at its
 * end. The counting_ flag admits one count at a time and is cleared by the finished count or by
 * OnDisable.
 */
#include "game/level/LevelFailCountDown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void LevelFailCountDown::StartCountDown() {
  if (counting_) return;
  // Set here rather than in the coroutine, so a second call is refused at once.
  counting_ = true;
  StartCoroutine(CountDown());
}

engine::Routine LevelFailCountDown::CountDown() {
  for (int count = kFirstCount; count >= 1; --count) {
    // Without a text the count still runs its seven seconds.
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = std::to_string(count);
    co_await engine::WaitForSeconds(1.0);
  }
  // Fuel bought during the count saves the level; a level without a vehicle cannot run dry.
  counting_ = false;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // Exactly kEmptyTank counts as fuel left.
  if (vehicle == nullptr || !(vehicle->fuelTank < kEmptyTank)) co_return;
  if (GameHandler* handler = LevelLink::Find<GameHandler>(world())) handler->LevelFailed();
}

void LevelFailCountDown::Register(engine::Registry& registry) {
  registry.Add<LevelFailCountDown>("LevelFailCountDown").Op("StartCountDown", &LevelFailCountDown::StartCountDown);
}

}  // namespace game
