// Sounds of the roadside jobs: a tyre bursting and going flat, the jack and the wrench, the
// fuel pump and the bus wash.

#include <cmath>
#include <vector>

#include "synth/dsp/Noise.h"
#include "synth/dsp/OnePole.h"
#include "synth/dsp/Oscillator.h"
#include "synth/dsp/ResonantFilter.h"
#include "synth/effects/EffectParts.h"
#include "synth/effects/Effects.h"

namespace synth {

namespace {

// A slow random wobble, 0-centred, for water and air that never flow quite evenly.
std::vector<double> Wobble(std::uint32_t seed, double seconds, double hz) {
  Noise noise(seed);
  OnePole smooth(OnePole::Mode::LowPass, hz);
  OnePole smoother(OnePole::Mode::LowPass, hz);
  std::vector<double> out(SampleCount(seconds));
  for (double& w : out) w = smoother.Process(smooth.Process(noise.Next())) * 8.0;
  return out;
}

void Modulate(Signal& signal, const std::vector<double>& wobble, double depth) {
  for (std::size_t i = 0; i < signal.size() && i < wobble.size(); ++i) {
    signal[i] *= static_cast<float>(std::max(0.0, 1.0 + depth * wobble[i]));
  }
}

// A bubble: a short sine whose pitch rises as it closes.
Signal Bubble(double hz) {
  Oscillator osc(Waveform::Sine);
  return Generate(0.05, [&](double t) { return std::exp(-t / 0.012) * osc.Next(hz * (1.0 + 8.0 * t)); });
}

}  // namespace

Signal TireBlow() {
  Signal out = NoiseHit(401, 0.2, 0.02, 30.0, 10000.0);
  MixInto(out, Thump(55.0, 0.15, 0.6), 0.0, 1.0f);
  MixInto(out, BandNoise(402, 1.2, 1500.0, 9000.0, [](double t) { return 0.5 * std::exp(-t / 0.35); }), 0.04);
  // The torn rubber flapping a few times as the wheel slows.
  for (int flap = 0; flap < 4; ++flap)
    MixInto(out, NoiseHit(403 + flap, 0.08, 0.015, 100.0, 1200.0), 0.25 + 0.17 * flap, 0.5f - 0.1f * flap);
  return out;
}

Signal TireFlat() {
  const double seconds = 3.4;  // a 3 s loop plus the cross-fade
  Signal out = Hiss(411, seconds, 0.0, 0.001, 2500.0, 8000.0);
  Modulate(out, Wobble(412, seconds, 4.0), 0.5);
  // The flat part of the tyre slapping the road, four times a second.
  for (double t = 0.0; t < seconds; t += 0.25) MixInto(out, Thump(70.0, 0.04, 0.12), t, 0.35f);
  out.resize(SampleCount(seconds), 0.0f);
  return out;
}

Signal JackPress() {
  Signal out = Click(421, 3200.0);
  MixInto(out, Thump(140.0, 0.04, 0.2), 0.06, 0.8f);
  MixInto(out, Ring(422, 820.0, 10.0, 0.06, 0.2), 0.06, 0.4f);
  out.resize(SampleCount(0.35), 0.0f);
  return out;
}

Signal JackRelease() {
  // The valve opens: oil hisses through, the load comes down, the jack bottoms out.
  Signal out = Hiss(431, 0.55, 0.02, 0.3, 900.0, 3500.0);
  Oscillator creak(Waveform::Saw);
  ResonantFilter creakTone(600.0, 4.0);
  MixInto(out,
          Generate(0.4,
                   [&](double t) {
                     return 0.15 * std::sin(kPi * t / 0.4) * creakTone.BandPass(creak.Next(180.0 - 80.0 * t));
                   }),
          0.05);
  MixInto(out, Thump(90.0, 0.06, 0.25), 0.55, 0.9f);
  MixInto(out, Ring(432, 640.0, 8.0, 0.05, 0.2), 0.55, 0.3f);
  return out;
}

Signal JackPlace() {
  Signal out = Thump(90.0, 0.07, 0.5);
  for (double hz : {620.0, 1530.0, 2710.0})
    MixInto(out, Ring(440 + static_cast<std::uint32_t>(hz), hz, 25.0, 0.15, 0.5), 0.0, 0.25f);
  MixInto(out, NoiseHit(441, 0.15, 0.03, 800.0, 5000.0), 0.0, 0.4f);  // grit under the foot
  out.resize(SampleCount(0.6), 0.0f);
  return out;
}

Signal JackHandle() {
  Signal out;
  Noise jitter(451);
  for (int tooth = 0; tooth < 9; ++tooth) {
    const double at = tooth / 14.0 + jitter.Uniform(0.0, 0.006);
    MixInto(out, Click(452 + static_cast<std::uint32_t>(tooth), 2800.0 + 200.0 * (tooth % 3)), at, 0.9f);
    MixInto(out, Ring(470 + static_cast<std::uint32_t>(tooth), 1250.0, 15.0, 0.02, 0.05), at, 0.3f);
  }
  out.resize(SampleCount(0.75), 0.0f);
  return out;
}

Signal ScrewDrill() {
  // An impact wrench: the motor spins up, the hammer rattles the nut loose, it winds down.
  Oscillator motor(Waveform::Saw);
  Oscillator hammer(Waveform::Square);
  ResonantFilter whine(1200.0, 1.2);
  Noise grit(481);
  ResonantFilter gear(2500.0, 2.0);
  const double seconds = 1.8;
  return Generate(seconds, [&](double t) {
    const double spin = t < 0.3 ? t / 0.3 : t > 1.45 ? std::max(0.0, (seconds - t) / 0.35) : 1.0;
    const double pitch = 220.0 + 480.0 * spin;
    const double rattle = t > 0.3 && t < 1.45 ? 0.5 + 0.5 * hammer.Next(22.0) : 0.0;
    const double body = whine.LowPass(motor.Next(pitch)) * (0.5 + 0.5 * spin);
    const double impacts = rattle * gear.BandPass(grit.Next()) * 1.5;
    const double edge = std::min(1.0, t / 0.02);
    return edge * 0.6 * (body + impacts);
  });
}

Signal FuelRefling() {
  const double seconds = 4.5;  // a 4 s loop plus the cross-fade
  Oscillator motor(Waveform::Saw);
  OnePole motorTone(OnePole::Mode::LowPass, 400.0);
  Signal out = Generate(seconds, [&](double) { return 0.25 * motorTone.Process(motor.Next(120.0)); });
  Signal flow = BandNoise(491, seconds, 250.0, 1200.0, [](double) { return 0.5; });
  Modulate(flow, Wobble(492, seconds, 3.0), 0.6);
  MixInto(out, flow, 0.0);
  Scatter(out, 493, 55, 0.0, seconds - 0.06, 0.3, [](int i) { return Bubble(280.0 + 37.0 * (i % 11)); });
  out.resize(SampleCount(seconds), 0.0f);
  return out;
}

Signal CarWash() {
  const double seconds = 4.5;  // a 4 s loop plus the cross-fade
  Signal out = BandNoise(501, seconds, 2000.0, 8000.0, [](double) { return 1.0; });
  Modulate(out, Wobble(502, seconds, 6.0), 0.5);
  MixInto(out, BandNoise(503, seconds, 80.0, 400.0, [](double) { return 0.6; }), 0.0);  // water drumming on the panels
  Scatter(out, 504, 120, 0.0, seconds - 0.05, 0.2,
          [](int i) { return NoiseHit(600 + static_cast<std::uint32_t>(i), 0.04, 0.006, 1500.0, 6000.0); });
  out.resize(SampleCount(seconds), 0.0f);
  return out;
}

}  // namespace synth
