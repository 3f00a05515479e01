/*
 * Reparents the listed objects through their transforms, skipping empty entries.
 */
#include "game/bus/Shift.h"

#include "engine/core/Registry.h"

namespace game {

void Shift::ShiftObject() {
  engine::Transform* to = parent ? &parent->transform() : nullptr;
  // The test comes before the decrement: three entries give indices 2 and 1, while none or one
  // ends the loop at once.
  for (size_t i = Ga.size(); i-- > 1;)
    if (Ga[i]) Ga[i]->transform().SetParent(to, true);
}

void Shift::Register(engine::Registry& registry) {
  registry.Add<Shift>("Shift")
      .Field("Ga", &Shift::Ga)
      .Field("parent", &Shift::parent)
      .Op("ShiftObject", &Shift::ShiftObject);
}

}  // namespace game
