#pragma once
// The drum kit of the music and of the fanfares, built from sines with falling pitch and from
// filtered noise. `velocity` 0..1 scales the hit; `seed` picks the noise, so two hits of the same
// drum can differ slightly while each render stays the same.

#include <cstdint>

#include "synth/dsp/Signal.h"

namespace synth {

Signal Kick(double velocity, std::uint32_t seed);
Signal Snare(double velocity, std::uint32_t seed);
Signal Clap(double velocity, std::uint32_t seed);
Signal ClosedHat(double velocity, std::uint32_t seed);
Signal OpenHat(double velocity, std::uint32_t seed);
// A tom tuned to `hz`; low toms make the fills and the fanfares' timpani.
Signal Tom(double hz, double velocity, std::uint32_t seed);

}  // namespace synth
