/*
 * Computes the envelope level directly from the time, keeping no state between calls, so times may
 * be asked for in any order.
 */
#include "synth/dsp/Adsr.h"

namespace synth {

double Adsr::HeldAt(double seconds) const {
  if (seconds < 0.0) return 0.0;
  // The strict comparisons here and for the decay skip a segment of zero length, so its division
  // is never reached.
  if (seconds < attack) return seconds / attack;
  const double intoDecay = seconds - attack;
  if (intoDecay < decay) return 1.0 - (1.0 - sustain) * (intoDecay / decay);
  return sustain;
}

double Adsr::At(double seconds, double gateSeconds) const {
  if (seconds < gateSeconds) return HeldAt(seconds);
  const double intoRelease = seconds - gateSeconds;
  if (intoRelease >= release) return 0.0;
  // Release starts from the level at gate close: with an attack of 0.01 and a gate of 0.005 it
  // falls from 0.5, not from `sustain`.
  return HeldAt(gateSeconds) * (1.0 - intoRelease / release);
}

}  // namespace synth
