#pragma once
// An on/off flag that a scene button flips.

#include "engine/core/Component.h"

namespace game {

class Door : public engine::Component {
 public:
  bool Open = false;

  // Inverts Open.
  void OpenDoor() { Open = !Open; }
};

}  // namespace game
