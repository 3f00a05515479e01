#include "game/modes/RaceStartSound.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace game {

void RaceStartSound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!source) return;
  // Each number cuts the one before it short: the count keeps to the animation's beat.
  source->clip = clip;
  source->Play();
}

void RaceStartSound::Register(engine::Registry& registry) {
  registry.Add<RaceStartSound>("RaceStartSound")
      .Field("Three", &RaceStartSound::Three)
      .Field("Two", &RaceStartSound::Two)
      .Field("One", &RaceStartSound::One)
      .Field("Go", &RaceStartSound::Go)
      .Field("source", &RaceStartSound::source)
      .Op("ThreeSound", &RaceStartSound::ThreeSound)
      .Op("TwoSound", &RaceStartSound::TwoSound)
      .Op("OneSound", &RaceStartSound::OneSound)
      .Op("GoSound", &RaceStartSound::GoSound);
}

}  // namespace game
