/*
 * Delays sound through a ring buffer, one sample per Process call, so each output depends on the
 * calls before it.
 */
#include "synth/dsp/Echo.h"

#include <algorithm>

#include "synth/dsp/Signal.h"

namespace synth {

// At least one slot is kept, so a delay that rounds to no samples still leaves a valid index and
// modulus.
Echo::Echo(double delaySeconds, double feedback, double wet)
    : line_(std::max<std::size_t>(1, SampleCount(delaySeconds)), 0.0), feedback_(feedback), wet_(wet) {}

double Echo::Process(double input) {
  const double delayed = line_[position_];
  // The old value has to be read before this write, as both use the same slot.
  line_[position_] = input + feedback_ * delayed;
  position_ = (position_ + 1) % line_.size();
  return input + wet_ * delayed;
}

}  // namespace synth
