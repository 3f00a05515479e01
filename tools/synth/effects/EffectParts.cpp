/*
 * Makes short sounds by running a noise generator or an oscillator sample by sample and
 * multiplying by an envelope in time. The noise sounds share one band filter and differ in their
 * envelopes, and larger sounds are layered by mixing finished buffers. Generators and filters are
 * created afresh in each call, so a result depends only on the arguments, the seed among them.
 */
#include "synth/effects/EffectParts.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp/Noise.h"
#include "synth/dsp/ResonantFilter.h"

namespace synth {

Signal BandNoise(std::uint32_t seed, double seconds, double lowHz, double highHz,
                 const std::function<double(double)>& envelope) {
  Noise noise(seed);
  ResonantFilter low(lowHz, 0.707);
  ResonantFilter high(highHz, 0.707);
  // Noise and filters carry state, so this relies on Generate calling it once per sample in order.
  return Generate(seconds, [&](double t) { return envelope(t) * high.LowPass(low.HighPass(noise.Next())); });
}

Signal NoiseHit(std::uint32_t seed, double seconds, double decay, double lowHz, double highHz) {
  // The 0.7 ms rise, about 15 samples, starts the hit from zero; after that the decay rules.
  return BandNoise(seed, seconds, lowHz, highHz,
                   [decay](double t) { return std::min(1.0, t / 0.0007) * std::exp(-t / decay); });
}

Signal Hiss(std::uint32_t seed, double seconds, double attack, double release, double lowHz, double highHz) {
  return BandNoise(seed, seconds, lowHz, highHz, [=](double t) {
    // An attack of zero would divide by zero, so it means full level from the first sample.
    const double in = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double out = std::clamp((seconds - t) / release, 0.0, 1.0);
    // Squaring bends the linear release: halfway through it the gain is 0.25, not 0.5.
    return in * out * out;
  });
}

Signal Thump(double hz, double decay, double seconds) {
  Oscillator osc(Waveform::Sine);
  return Generate(seconds, [&](double t) {
    // With hz = 100 the pitch starts at 200, is near 137 after 30 ms and then settles towards 100.
    const double pitch = hz * (1.0 + std::exp(-t / 0.03));
    return std::min(1.0, t / 0.001) * std::exp(-t / decay) * osc.Next(pitch);
  });
}

Signal Click(std::uint32_t seed, double hz) {
  Signal click = NoiseHit(seed, 0.03, 0.003, hz * 0.5, hz * 2.0);
  // The next seed gives the ring a noise sequence of its own, apart from the hit's.
  MixInto(click, Ring(seed + 1, hz, 12.0, 0.008, 0.03), 0.0, 0.6f);
  return click;
}

Signal Beep(Waveform waveform, double startHz, double endHz, double seconds) {
  Oscillator osc(waveform);
  return Generate(seconds, [&](double t) {
    // The smallest term wins, so a beep shorter than 6 ms never reaches full level.
    const double edge = std::min({1.0, t / 0.003, (seconds - t) / 0.003});
    return std::max(0.0, edge) * osc.Next(startHz + (endHz - startHz) * t / seconds);
  });
}

Signal Ring(std::uint32_t seed, double hz, double q, double decay, double seconds) {
  Noise noise(seed);
  ResonantFilter resonance(hz, q);
  // A short excitation: the filter keeps ringing after the noise has gone.
  return Generate(seconds, [&](double t) {
    const double excite = noise.Next() * std::exp(-t / 0.004);
    return resonance.BandPass(excite) * std::exp(-t / decay) * 4.0;
  });
}

void Scatter(Signal& target, std::uint32_t seed, int count, double from, double to, double minGain,
             const std::function<Signal(int)>& grain) {
  Noise random(seed);
  for (int i = 0; i < count; ++i) {
    // Time and gain are drawn here and not by the grain, so changing a grain leaves the pattern of
    // moments as it was.
    const double at = random.Uniform(from, to);
    const auto gain = static_cast<float>(random.Uniform(minGain, 1.0));
    MixInto(target, grain(i), at, gain);
  }
}

}  // namespace synth
