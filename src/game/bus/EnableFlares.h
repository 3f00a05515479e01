#pragma once
// A sound that fades with the distance to the player's bus: full at the bus, silent from 200
// metres on.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class EnableFlares : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> flares;  // read by no operation
  engine::Ref<engine::GameObject> player;               // read by no operation
  engine::Ref<engine::AudioSource> audio;               // the fading sound
  float distance = 0.0f;                                // read by no operation

  static constexpr float kSilentDistance = 200.0f;  // metres

  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
