// The level's side for the front end's pieces that play in a level: the coin pop-up of a pick-up.
#include "game/level/GameHandler.h"

namespace game {

void GameHandler::ShowCashPopup() {
  if (cash) cash->SetActive(true);
}

}  // namespace game
