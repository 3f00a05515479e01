/*
 * Runs a single smoothing recursion for both modes: the state holds the low-passed signal, and the
 * high pass is what remains of the input without it.
 */
#include "synth/dsp/OnePole.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp/Signal.h"

namespace synth {

OnePole::OnePole(Mode mode, double cutoffHz) : mode_(mode) { SetCutoff(cutoffHz); }

void OnePole::SetCutoff(double cutoffHz) {
  // These limits keep the coefficient strictly between 0 and 1, so the state settles.
  const double clamped = std::clamp(cutoffHz, 1.0, 0.49 * kSampleRate);
  coefficient_ = std::exp(-2.0 * kPi * clamped / kSampleRate);
}

double OnePole::Process(double input) {
  state_ = (1.0 - coefficient_) * input + coefficient_ * state_;
  return mode_ == Mode::LowPass ? state_ : input - state_;
}

}  // namespace synth
