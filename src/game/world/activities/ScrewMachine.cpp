/*
 * Enables the drill's animator and, from a coroutine, swaps the drill button for the tyre button
 * after kDrillSeconds.
 */
#include "game/world/activities/ScrewMachine.h"

#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"

namespace game {

void ScrewMachine::StartMovingScrew() {
  if (anim) anim->SetEnabled(true);
  StartCoroutine(w());
}

engine::Routine ScrewMachine::w() {
  co_await engine::WaitForSeconds(kDrillSeconds);
  // Looked up after the wait, so no level pointer is held across it; without a level the buttons
  // stay unchanged.
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) {
    level->ShowRoadsideScreen(RoadsideScreen::DrillBtn, false);
    level->ShowRoadsideScreen(RoadsideScreen::ChangeTireBtn, true);
  }
}

void ScrewMachine::Register(engine::Registry& registry) {
  registry.Add<ScrewMachine>("ScrewMachine")
      .Field("anim", &ScrewMachine::anim)
      .Op("StartMovingScrew", &ScrewMachine::StartMovingScrew);
}

}  // namespace game
