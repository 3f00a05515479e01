#pragma once
// The countdown's voice: the countdown animation calls ThreeSound, TwoSound, OneSound and GoSound
// as it shows "3", "2", "1" and "GO!", and each plays its clip on the source.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Registry;
}  // namespace engine

namespace game {

class RaceStartSound : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> Three, Two, One, Go;
  engine::Ref<engine::AudioSource> source;

  void ThreeSound() { Play(Three); }
  void TwoSound() { Play(Two); }
  void OneSound() { Play(One); }
  void GoSound() { Play(Go); }

  static void Register(engine::Registry& registry);

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
