#pragma once
// One lane of a toll plaza: a zone in front of a barrier that lets the bus through once paid.
// Stand-in until the toll plazas are built: remembers that the bus was let through, opens nothing.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class ToolPlaza : public engine::Component {
 public:
  bool oneTime = false;    // the plaza has let the bus through
  bool PaidPlaza = false;  // the toll must be paid

  // Lets the bus through.
  void ToolPlazaPaid() { oneTime = true; }

  static void Register(engine::Registry& registry);
};

}  // namespace game
