#pragma once
// Plays a Song into one looping buffer: each part onto its own bus (drums, bass, chords,
// arpeggio, lead), the buses through their effects and into the mix. The tails that ring past the
// end are folded onto the start, so the clip loops without a gap or a click.

#include <cstdint>

#include "synth/dsp/Signal.h"
#include "synth/music/Song.h"

namespace synth {

class Sequencer {
 public:
  // `seed` varies the drum noise and the plucked strings.
  Sequencer(const Song& song, std::uint32_t seed);

  // The whole song, exactly its bars long.
  Signal Render();

  double StepSeconds() const { return 15.0 / song_.bpm; }  // one sixteenth note
  double BarSeconds() const { return 16.0 * StepSeconds(); }
  int TotalBars() const;

 private:
  struct Place {
    double barStart = 0.0;  // seconds
    const Section* section = nullptr;
    int barInSection = 0;
  };

  double StepTime(const Place& place, int step) const;
  void PlayDrums(const Place& place, Signal& bus);
  void PlayBass(const Place& place, Signal& bus);
  void PlayChords(const Place& place, Signal& bus);
  void PlayArp(const Place& place, Signal& bus);
  void PlayMelody(const Place& place, Signal& bus);
  Signal LeadNote(LeadSound sound, double hz, double seconds);

  const Song& song_;
  std::uint32_t seed_;
  std::uint32_t hits_ = 0;  // counts notes so each draws its own noise
};

}  // namespace synth
