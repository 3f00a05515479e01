#pragma once
// Holds the rain's audio source for the weather zones; what starts and stops it is scene content.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class RainSoundSystem : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> rain;

  static void Register(engine::Registry& registry);
};

}  // namespace game
