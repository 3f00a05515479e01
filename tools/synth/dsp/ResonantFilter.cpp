/*
 * Solves the two integrators of a state-variable filter together on each sample, with coefficients
 * from the latest tuning; retuning leaves the integrator states alone, so a sweep carries on from
 * the signal so far.
 */
#include "synth/dsp/ResonantFilter.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp/Signal.h"

namespace synth {

ResonantFilter::ResonantFilter(double frequencyHz, double q) { Set(frequencyHz, q); }

void ResonantFilter::Set(double frequencyHz, double q) {
  const double f = std::clamp(frequencyHz, 10.0, 0.45 * kSampleRate);
  const double g = std::tan(kPi * f / kSampleRate);
  // The floor of 0.1 keeps the division finite when q is zero or negative.
  k_ = 1.0 / std::max(q, 0.1);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

ResonantFilter::Outputs ResonantFilter::Process(double input) {
  const double v3 = input - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  Outputs out;
  out.low = v2;
  out.band = k_ * v1;
  // High is the remainder, so low, band and high add up to the input.
  out.high = input - k_ * v1 - v2;
  return out;
}

}  // namespace synth
