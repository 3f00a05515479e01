#pragma once
// An on/off flag that a scene button flips.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class Door : public engine::Component {
 public:
  bool Open = false;

  // Inverts Open.
  void OpenDoor() { Open = !Open; }

  static void Register(engine::Registry& registry);
};

}  // namespace game
