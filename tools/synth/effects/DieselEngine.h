#pragma once
// A bus diesel engine as a sound: every firing stroke kicks two body resonances (the block's
// low thump and the exhaust's bark) over a bed of low rumble. The firing rate sets the pitch of
// the rumble (about 25 Hz at idle, 80 Hz and more at high revs); the load opens the exhaust.

#include <cstdint>

#include "synth/dsp/Noise.h"
#include "synth/dsp/OnePole.h"
#include "synth/dsp/ResonantFilter.h"

namespace synth {

class DieselEngine {
 public:
  explicit DieselEngine(std::uint32_t seed);

  // The next sample at `firingHz` strokes per second and `load` 0..1.
  double Next(double firingHz, double load);

 private:
  Noise noise_;
  double phase_ = 0.0;
  double kick_ = 0.0;  // the excitation of the latest stroke, dying away
  ResonantFilter block_;
  ResonantFilter exhaust_;
  OnePole rumble_;
};

}  // namespace synth
