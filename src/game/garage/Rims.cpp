/*
 * Collects a rim set's wheel objects into one list.
 */
#include "game/garage/Rims.h"

#include "engine/core/Registry.h"

namespace game {

std::vector<engine::GameObject*> Rims::Wheels() const {
  std::vector<engine::GameObject*> out;
  // Unset wheels are skipped, so a position in the result does not identify a particular wheel.
  for (const ObjectRef* wheel : {&FL, &FR, &RR, &RL})
    if (*wheel) out.push_back(wheel->Get());
  // With the flag off, extraWheel is ignored even if it has entries.
  if (haveExtraWeek)
    for (const ObjectRef& wheel : extraWheel)
      if (wheel) out.push_back(wheel.Get());
  return out;
}

void Rims::Register(engine::Registry& registry) {
  registry.Add<Rims>("Rims")
      .Field("FL", &Rims::FL)
      .Field("FR", &Rims::FR)
      .Field("RR", &Rims::RR)
      .Field("RL", &Rims::RL)
      .Field("haveExtraWeek", &Rims::haveExtraWeek)
      .Field("extraWheel", &Rims::extraWheel);
}

}  // namespace game
