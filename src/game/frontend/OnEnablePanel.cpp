/*
 * Switches the referenced object off on each enable, whatever state it was left in before.
 */
#include "game/frontend/OnEnablePanel.h"

#include "engine/core/Registry.h"

namespace game {

void OnEnablePanel::OnEnable() {
  if (skip) skip->SetActive(false);
}

void OnEnablePanel::Register(engine::Registry& registry) {
  registry.Add<OnEnablePanel>("OnEnablePanel").Field("skip", &OnEnablePanel::skip);
}

}  // namespace game
