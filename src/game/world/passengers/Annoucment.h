#pragma once
// A zone on the road that plays an announcement each time the player's bus drives in.

#include "engine/core/Component.h"
#include "game/core/SoundType.h"

namespace engine {
class Registry;
}

namespace game {

class Annoucment : public engine::Component {
 public:
  SoundType sound{};  // the announcement

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
