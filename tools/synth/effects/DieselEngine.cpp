#include "synth/effects/DieselEngine.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp/Signal.h"

namespace synth {

DieselEngine::DieselEngine(std::uint32_t seed)
    : noise_(seed), block_(85.0, 3.0), exhaust_(220.0, 2.0), rumble_(OnePole::Mode::LowPass, 180.0) {}

double DieselEngine::Next(double firingHz, double load) {
  phase_ += firingHz / kSampleRate;
  if (phase_ >= 1.0) {
    phase_ -= 1.0;
    // No two strokes are quite alike: that unevenness is what makes it an engine and not a buzz.
    kick_ = 0.75 + 0.25 * noise_.Next();
  }
  kick_ *= 0.9985;
  const double stroke = kick_ * (noise_.Next() * 0.6 + (phase_ < 0.08 ? 1.0 : 0.0));
  exhaust_.Set(160.0 + 250.0 * load + 2.0 * firingHz, 2.0);
  const double body = 1.4 * block_.BandPass(stroke) + (0.5 + 0.8 * load) * exhaust_.BandPass(stroke);
  const double bed = rumble_.Process(noise_.Next()) * (0.5 + 0.5 * std::sin(2.0 * kPi * phase_));
  return std::tanh(1.5 * (body + 0.8 * bed));
}

}  // namespace synth
