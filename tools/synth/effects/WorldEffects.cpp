// Sounds of people, animals and the landscape: footsteps, eating and drinking, the cows of the
// animal crossing, the rock fall and the rain.

#include <algorithm>
#include <cmath>

#include "synth/dsp/Noise.h"
#include "synth/dsp/OnePole.h"
#include "synth/dsp/Oscillator.h"
#include "synth/dsp/ResonantFilter.h"
#include "synth/dsp/Reverb.h"
#include "synth/effects/EffectParts.h"
#include "synth/effects/Effects.h"

namespace synth {

namespace {

// One bite: a burst of crackle (many tiny fractures) over a soft jaw thump.
Signal Crunch(std::uint32_t seed) {
  Signal out = Thump(110.0, 0.03, 0.1);
  Scale(out, 0.4f);
  Scatter(out, seed, 40, 0.0, 0.14, 0.2,
          [seed](int i) { return NoiseHit(seed + 100 + static_cast<std::uint32_t>(i), 0.02, 0.002, 1200.0, 6000.0); });
  return out;
}

// One swallow: a falling "glug" through the throat's resonance.
Signal Gulp() {
  Oscillator osc(Waveform::Sine);
  ResonantFilter throat(500.0, 3.0);
  return Generate(0.16, [&](double t) {
    const double pitch = 380.0 * std::exp(-t / 0.08) + 140.0;
    const double level = std::min(1.0, t / 0.01) * std::exp(-t / 0.05);
    const double x = osc.Next(pitch);
    return level * (0.7 * x + 0.6 * throat.BandPass(x));
  });
}

}  // namespace

Signal FootStepSound() {
  Signal out = Thump(85.0, 0.03, 0.12);
  MixInto(out, NoiseHit(801, 0.1, 0.035, 700.0, 3500.0), 0.012, 0.45f);  // the sole scuffing grit
  out.resize(SampleCount(0.18), 0.0f);
  return out;
}

Signal Eating() {
  Signal out;
  for (int bite = 0; bite < 4; ++bite)
    MixInto(out, Crunch(810 + 7 * static_cast<std::uint32_t>(bite)), 0.35 * bite, 1.0f - 0.12f * bite);
  out.resize(SampleCount(1.5), 0.0f);
  return out;
}

Signal Drinking() {
  Signal out;
  for (int gulp = 0; gulp < 3; ++gulp) {
    MixInto(out, Gulp(), 0.45 * gulp, 1.0f);
    MixInto(out, Click(820 + static_cast<std::uint32_t>(gulp), 1500.0), 0.45 * gulp + 0.14, 0.25f);
  }
  out.resize(SampleCount(1.4), 0.0f);
  return out;
}

Signal CowCall() {
  // A moo: a buzzy voice gliding up and sagging, through the two formants of an "mmoooo".
  Oscillator voice(Waveform::Saw);
  ResonantFilter first(450.0, 5.0);
  ResonantFilter second(850.0, 6.0);
  const double seconds = 1.6;
  return Generate(seconds, [&](double t) {
    const double pitch = t < 0.35 ? 100.0 + 35.0 * t / 0.35 : 135.0 - 40.0 * (t - 0.35) / (seconds - 0.35);
    const double open = std::min(1.0, t / 0.3);  // the mouth opening: "mm" to "oo"
    first.Set(300.0 + 200.0 * open, 5.0);
    second.Set(700.0 + 250.0 * open, 6.0);
    const double x = voice.Next(pitch);
    const double level = std::min(1.0, t / 0.15) * std::min(1.0, (seconds - t) / 0.35);
    return level * (first.BandPass(x) + 0.5 * open * second.BandPass(x));
  });
}

Signal StoneFall() {
  const double seconds = 3.0;
  Signal out = BandNoise(831, seconds, 25.0, 180.0, [seconds](double t) { return 0.9 * std::sin(kPi * t / seconds); });
  // Impacts crowd together in the middle of the fall.
  Noise random(832);
  for (int i = 0; i < 45; ++i) {
    const double at = seconds * 0.5 * (1.0 + (random.Uniform(-1.0, 1.0) + random.Uniform(-1.0, 1.0)) * 0.45);
    const double hz = random.Uniform(60.0, 140.0);
    Signal knock = Thump(hz, 0.05, 0.2);
    MixInto(knock, NoiseHit(840 + static_cast<std::uint32_t>(i), 0.1, 0.02, 400.0, 3000.0), 0.0, 0.4f);
    MixInto(out, knock, std::clamp(at, 0.0, seconds - 0.2), static_cast<float>(random.Uniform(0.2, 0.6)));
  }
  out.resize(SampleCount(seconds), 0.0f);
  Reverb valley(0.7, 0.5, 0.3);
  for (float& s : out) s = static_cast<float>(valley.Process(s));
  return out;
}

Signal StoneImpact() {
  Signal out = Thump(48.0, 0.3, 1.0);
  MixInto(out, NoiseHit(851, 0.4, 0.08, 60.0, 2500.0), 0.0, 0.7f);
  Scatter(out, 852, 50, 0.05, 1.1, 0.1,
          [](int i) { return NoiseHit(900 + static_cast<std::uint32_t>(i), 0.03, 0.005, 600.0, 2500.0); });
  MixInto(out, Hiss(853, 1.2, 0.1, 0.8, 300.0, 3000.0), 0.1, 0.15f);  // dust settling
  out.resize(SampleCount(1.6), 0.0f);
  return out;
}

Signal Rain() {
  const double seconds = 5.5;  // a 5 s loop plus the cross-fade
  Signal out = BandNoise(861, seconds, 400.0, 5000.0, [](double) { return 0.5; });
  Scatter(out, 862, 220, 0.0, seconds - 0.03, 0.1,
          [](int i) { return NoiseHit(1000 + static_cast<std::uint32_t>(i), 0.02, 0.003, 2000.0, 8000.0); });
  out.resize(SampleCount(seconds), 0.0f);
  return out;
}

}  // namespace synth
