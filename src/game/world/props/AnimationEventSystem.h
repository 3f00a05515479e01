#pragma once
// What an animation's events call: two wired event lists, a sound through the sound manager, and
// hiding the animated object itself.

#include "engine/core/Component.h"
#include "engine/scene/ActionList.h"
#include "game/core/SoundType.h"

namespace engine {
class Registry;
}

namespace game {

class AnimationEventSystem : public engine::Component {
 public:
  engine::ActionList ev;
  engine::ActionList ev2;
  SoundType type = SoundType::ButtonPressed;

  void Action();
  void Action2();
  // Plays `type` on an emitter of its own (PlayandGenerateSound).
  void PlaySound();
  void HideObject();

  static void Register(engine::Registry& registry);
};

}  // namespace game
