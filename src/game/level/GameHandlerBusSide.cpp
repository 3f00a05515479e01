// GameHandler: what the bus asks of the level (bus/PlayerBus.h, DrivingControls.h, SeatingLevel.h,
// TyreChangeLevel.h, RaceFinishTable.h, FlyOverLevel.h), answered from the level's own fields.

#include <string>

#include "game/bus/myController.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"

namespace game {

using namespace cabin_ui;

// Answers requests about the level by reading or switching GameHandler's own fields. The getters
// hand out the current bus controller, pedal and gear component, any of which can be null, so
// callers must test them. The screen and text requests go through the shared cabin_ui helpers.
// Finish rows are the exception to plain lookup, because taking one also advances a counter.
myController* GameHandler::busController() const { return currentBusController.Get(); }

vehicle::PedalButton* GameHandler::brakePedal() const { return BreakBtn.Get(); }

vehicle::GearButton* GameHandler::gearButton() const {
  return Gear ? Gear->GetComponent<vehicle::GearButton>() : nullptr;
}

void GameHandler::ShowPassengerList() { Show(PassengerListPanel, true); }

void GameHandler::ShowTyreScreen(TyreScreen screen, bool shown) {
  switch (screen) {
    case TyreScreen::ChangeTireBtn: return Show(ChangeTireBtn, shown);
    case TyreScreen::JackBtn: return Show(JackBtn, shown);
    case TyreScreen::ObjectivePanel: return Show(ObjectivePanel, shown);
    case TyreScreen::GameplayPanel: return Show(GameplayPanel, shown);
    case TyreScreen::WheelInput: return Show(WheelInput, shown);
    case TyreScreen::ChangeTireUi: return Show(ChangeTireUi, shown);
  }
}

void GameHandler::SetObjective(std::string text) { Write(ObjectiveTxt, text); }

// Hands out one row per call and moves on, so call it once per finisher. With racerReached at 2,
// three names and two avatars, the row gets the third name and no avatar, and the counter becomes
// 3. A negative counter gives a row with neither filled in, but still advances.
FinishRow GameHandler::TakeFinishRow() {
  FinishRow row;
  if (racerReached >= 0) {
    const auto i = static_cast<size_t>(racerReached);
    if (i < RaceerNames.size()) row.name = RaceerNames[i].Get();
    if (i < RacersAvatar.size()) row.avatar = RacersAvatar[i].Get();
  }
  ++racerReached;
  return row;
}

std::shared_ptr<engine::Sprite> GameHandler::Avatar(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= avatars.size()) return nullptr;
  return avatars[static_cast<size_t>(id)];
}

void GameHandler::ShowBusCheckPanel() { Show(BusCheckPanel, true); }

}  // namespace game
