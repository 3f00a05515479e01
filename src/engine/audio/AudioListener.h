#pragma once
// Marks the object whose ears the player hears through (the main camera or the bus). One per
// scene; a second enabled listener is reported as a mistake.

#include "engine/core/Component.h"

namespace engine {

class Registry;

class AudioListener : public Component {
 public:
  void OnEnable() override;

  static void Register(Registry& registry);
};

}  // namespace engine
