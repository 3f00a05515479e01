#include "game/frontend/OnEnablePanel.h"

namespace game {

void OnEnablePanel::OnEnable() {
  if (skip) skip->SetActive(false);
}

}  // namespace game
