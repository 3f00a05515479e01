/*
 * Leaves one of six optional hint pictures showing at the start, and lets the scene clear them all
 * through the registered DeactiveAll operation.
 */
#include "game/world/activities/CraneNewTutorial.h"

#include "engine/core/Registry.h"

namespace game {

void CraneNewTutorial::Start() {
  // All go off first, so a hint left on in the scene cannot show beside the forward one.
  DeactiveAll();
  if (lastArmForward) lastArmForward->SetActive(true);
}

void CraneNewTutorial::DeactiveAll() {
  for (const ObjectRef* hint : {&lastArmBack, &lastArmForward, &bodyLeft, &bodyRight, &feetUp, &feetDown})
    if (*hint) (*hint)->SetActive(false);
}

void CraneNewTutorial::Register(engine::Registry& registry) {
  using C = CraneNewTutorial;
  registry.Add<C>("CraneNewTutorial")
      .Field("lastArmBack", &C::lastArmBack)
      .Field("lastArmForward", &C::lastArmForward)
      .Field("bodyLeft", &C::bodyLeft)
      .Field("bodyRight", &C::bodyRight)
      .Field("feetUp", &C::feetUp)
      .Field("feetDown", &C::feetDown)
      .Op("DeactiveAll", &C::DeactiveAll);
}

}  // namespace game
