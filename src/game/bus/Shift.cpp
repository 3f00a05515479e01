#include "game/bus/Shift.h"

namespace game {

void Shift::ShiftObject() {
  engine::Transform* to = parent ? &parent->transform() : nullptr;
  for (size_t i = Ga.size(); i-- > 1;)
    if (Ga[i]) Ga[i]->transform().SetParent(to, true);
}

}  // namespace game
