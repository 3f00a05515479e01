#pragma once
// Building blocks shared by the effect recipes: filtered noise shaped in time (hiss, crunch,
// splash), dropping-sine thuds, clicks, tone beeps and grains scattered at random moments.

#include <cstdint>
#include <functional>

#include "synth/dsp/Oscillator.h"
#include "synth/dsp/Signal.h"

namespace synth {

// Noise between `lowHz` and `highHz` (two 12 dB/octave slopes) times `envelope(t)`, `seconds` long.
Signal BandNoise(std::uint32_t seed, double seconds, double lowHz, double highHz,
                 const std::function<double(double)>& envelope);

// Band noise that starts at once and dies away with time constant `decay`: clicks, cracks, crunches.
Signal NoiseHit(std::uint32_t seed, double seconds, double decay, double lowHz, double highHz);

// Noise that swells in over `attack`, holds, and fades over `release` within `seconds`: hisses.
Signal Hiss(std::uint32_t seed, double seconds, double attack, double release, double lowHz, double highHz);

// A thud: a sine falling from twice `hz` to `hz`, dying away with time constant `decay`.
Signal Thump(double hz, double decay, double seconds);

// A short bright tick, as of a switch or a ratchet tooth, centred near `hz`.
Signal Click(std::uint32_t seed, double hz);

// A tone of `seconds` with 3 ms edges, its pitch gliding from `startHz` to `endHz`.
Signal Beep(Waveform waveform, double startHz, double endHz, double seconds);

// A ringing resonance of noise at `hz` with quality `q`: metal, glass, a struck pipe.
Signal Ring(std::uint32_t seed, double hz, double q, double decay, double seconds);

// Mixes `grain(index)` into `target` at `count` random moments between `from` and `to` seconds,
// each scaled by a random gain in [minGain, 1].
void Scatter(Signal& target, std::uint32_t seed, int count, double from, double to, double minGain,
             const std::function<Signal(int)>& grain);

}  // namespace synth
