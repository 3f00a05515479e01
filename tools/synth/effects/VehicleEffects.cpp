// The bus's own sounds: horns, doors, air system, engine, beeper, air conditioning, and what
// happens around it on the road.

#include <cmath>
#include <vector>

#include "synth/dsp/Echo.h"
#include "synth/dsp/Noise.h"
#include "synth/dsp/OnePole.h"
#include "synth/dsp/Oscillator.h"
#include "synth/dsp/ResonantFilter.h"
#include "synth/dsp/Reverb.h"
#include "synth/effects/DieselEngine.h"
#include "synth/effects/EffectParts.h"
#include "synth/effects/Effects.h"
#include "synth/instruments/Tones.h"

namespace synth {

namespace {

// Air horns are raw: bright, driven hard, no vibrato, with a pitch that bends up as the reed
// starts.
BrassVoice AirHornVoice() {
  BrassVoice voice;
  voice.brightness = 1.3;
  voice.attack = 0.025;
  voice.release = 0.09;
  voice.scoop = 0.05;
  voice.vibratoDepth = 0.0015;
  voice.drive = 2.4;
  voice.breath = 0.08;
  return voice;
}

// Several trumpets blowing at once, with the slap of the street around them.
Signal HornChord(const std::vector<double>& hz, double seconds, std::uint32_t seed) {
  Signal out;
  for (std::size_t i = 0; i < hz.size(); ++i) {
    MixInto(out, Brass(hz[i], seconds, AirHornVoice(), seed + static_cast<std::uint32_t>(i)), 0.0,
            1.0f / static_cast<float>(hz.size()));
  }
  out.resize(out.size() + SampleCount(0.3), 0.0f);
  Echo street(0.11, 0.25, 0.18);
  for (float& s : out) s = static_cast<float>(street.Process(s));
  return out;
}

Signal Apply(Signal signal, Reverb reverb) {
  for (float& s : signal) s = static_cast<float>(reverb.Process(s));
  return signal;
}

}  // namespace

Signal Horn1Sound() { return HornChord({370.0, 440.0}, 0.75, 101); }

Signal Horn2Sound() { return HornChord({311.1, 392.0, 466.2}, 1.0, 102); }

Signal Horn3Sound() {
  Signal out = HornChord({440.0, 443.0}, 0.32, 103);
  MixInto(out, HornChord({349.2, 351.5}, 0.55, 104), 0.4);
  return out;
}

Signal OpenDoor() {
  Signal out = Hiss(201, 0.6, 0.01, 0.45, 1500.0, 9000.0);
  // The leaf folding away: a low mechanical rumble under the hiss.
  MixInto(out, BandNoise(202, 0.8, 60.0, 500.0, [](double t) { return 0.6 * std::sin(kPi * t / 0.8); }), 0.2);
  MixInto(out, Thump(75.0, 0.08, 0.3), 0.95, 0.9f);
  MixInto(out, NoiseHit(203, 0.2, 0.03, 300.0, 2500.0), 0.95, 0.5f);
  return out;
}

Signal CloseDoor() {
  Signal out = Hiss(211, 0.35, 0.008, 0.25, 1500.0, 9000.0);
  MixInto(out, BandNoise(212, 0.55, 60.0, 500.0, [](double t) { return 0.6 * std::sin(kPi * t / 0.55); }), 0.1);
  MixInto(out, Thump(62.0, 0.12, 0.4), 0.65, 1.0f);
  MixInto(out, NoiseHit(213, 0.25, 0.04, 200.0, 1800.0), 0.65, 0.7f);
  // The pressure settles once the leaf is home.
  MixInto(out, Hiss(214, 0.3, 0.05, 0.2, 2500.0, 8000.0), 0.8, 0.35f);
  return out;
}

Signal AirBrake() {
  Signal out = NoiseHit(221, 0.05, 0.015, 300.0, 2500.0);  // the valve's chuff
  MixInto(out,
          BandNoise(222, 0.8, 2000.0, 10000.0, [](double t) { return std::min(1.0, t / 0.005) * std::exp(-t / 0.18); }),
          0.01);
  return out;
}

Signal AirLeak() {
  Noise flutter(231);
  OnePole smooth(OnePole::Mode::LowPass, 9.0);
  std::vector<double> wobble(SampleCount(2.5));
  for (double& w : wobble) w = smooth.Process(flutter.Next());
  Signal out = Hiss(232, 2.5, 0.1, 0.4, 3000.0, 9000.0);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(1.0 + 6.0 * wobble[i]);
  return out;
}

Signal StartEngine() {
  // The starter motor cranks: its whine sags on every compression stroke.
  Oscillator starter(Waveform::Saw);
  ResonantFilter whineTone(900.0, 1.5);
  DieselEngine engine(241);
  return Generate(3.0, [&](double t) {
    const double crank = 0.5 + 0.5 * std::sin(2.0 * kPi * 7.0 * t);
    double x = 0.0;
    if (t < 1.0) {
      const double level = std::min(1.0, t / 0.05) * (t > 0.85 ? (1.0 - t) / 0.15 : 1.0);
      x += 0.35 * level * whineTone.LowPass(starter.Next(150.0 + 40.0 * crank)) * (0.6 + 0.4 * crank);
    }
    if (t > 0.75) {
      // It catches, flares up and settles to idle.
      const double since = t - 0.75;
      const double firing = 27.0 + 30.0 * since / 0.35 * std::exp(1.0 - since / 0.35);
      const double level = std::min(1.0, since / 0.1) * std::min(1.0, (3.0 - t) / 0.4);
      x += 0.8 * level * engine.Next(firing, 0.6 * std::exp(-since / 0.6));
    }
    return x;
  });
}

Signal EngineRev() {
  DieselEngine engine(251);
  Oscillator turbo(Waveform::Sine);
  const double seconds = 3.4;
  return Generate(seconds, [&](double t) {
    const double rise = t / seconds;
    const double firing = 28.0 + 50.0 * rise * rise * (3.0 - 2.0 * rise);
    const double whistle = 0.04 * rise * turbo.Next(1400.0 + 1600.0 * rise);
    return engine.Next(firing, 0.4 + 0.6 * rise) * 0.85 + whistle;
  });
}

Signal Reverse() {
  // A piezo beeper: a bright square near 1.2 kHz, on for 0.45 s of every second.
  Signal out;
  for (int beep = 0; beep < 2; ++beep) {
    Signal tone = Beep(Waveform::Square, 1175.0, 1175.0, 0.45);
    ResonantFilter piezo(1175.0, 3.0);
    for (float& s : tone) s = static_cast<float>(0.5 * s + 0.8 * piezo.BandPass(s));
    MixInto(out, tone, beep * 1.0);
  }
  out.resize(SampleCount(2.0), 0.0f);
  return out;
}

Signal AC() {
  // Rendered longer than the loop; the recipe table blends the extra end into the start.
  Signal out = BandNoise(261, 4.5, 40.0, 600.0, [](double) { return 1.0; });
  MixInto(out, BandNoise(262, 4.5, 700.0, 2500.0, [](double) { return 0.25; }), 0.0);
  Oscillator hum(Waveform::Sine);
  Oscillator second(Waveform::Sine);
  MixInto(out, Generate(4.5, [&](double) { return 0.12 * hum.Next(100.0) + 0.05 * second.Next(300.0); }), 0.0);
  return out;
}

Signal RemoteSound() {
  Signal out = Beep(Waveform::Square, 2640.0, 2640.0, 0.07);
  MixInto(out, Beep(Waveform::Square, 2640.0, 2640.0, 0.07), 0.14);
  for (float& s : out) s *= 0.5f;
  // The door locks answer.
  MixInto(out, Thump(110.0, 0.03, 0.12), 0.3, 0.8f);
  MixInto(out, Click(271, 1800.0), 0.3, 0.6f);
  return out;
}

Signal AccidentSound() {
  Signal out = NoiseHit(281, 0.6, 0.12, 40.0, 9000.0);
  MixInto(out, Thump(50.0, 0.25, 0.8), 0.0, 1.0f);
  // Crumpling metal: panels ringing at odd frequencies, one after another.
  const double metal[][2] = {{0.0, 730.0}, {0.06, 1270.0}, {0.15, 2290.0}, {0.3, 980.0}, {0.45, 1610.0}};
  for (const auto& m : metal)
    MixInto(out, Ring(282 + static_cast<std::uint32_t>(m[1]), m[1], 9.0, 0.35, 0.9), m[0], 0.35f);
  MixInto(out, NoiseHit(283, 0.5, 0.15, 200.0, 3000.0), 0.25, 0.5f);
  // Glass raining down, thinning out.
  Scatter(out, 284, 60, 0.08, 1.6, 0.2,
          [](int i) { return Ring(300 + static_cast<std::uint32_t>(i), 4000.0 + 150.0 * (i % 23), 20.0, 0.02, 0.06); });
  out.resize(SampleCount(2.4), 0.0f);
  return Apply(out, Reverb(0.5, 0.4, 0.25));
}

Signal TrainJunction() {
  const double seconds = 4.5;
  Signal out = Silence(seconds);
  for (double t = 0.0; t < seconds - 0.5; t += 0.45) MixInto(out, Bell(1396.0, 0.5, 0.7, 2.76), t, 0.35f);
  BrassVoice horn;
  horn.brightness = 0.9;
  horn.drive = 2.0;
  horn.vibratoDepth = 0.0;
  horn.attack = 0.06;
  horn.release = 0.25;
  // A train horn's chord, heard from the crossing: two long blasts.
  for (const double at : {0.8, 2.5}) {
    const double length = at < 1.0 ? 1.3 : 0.9;
    for (double hz : {277.2, 329.6, 415.3}) MixInto(out, Brass(hz, length, horn, 291), at, 0.28f);
  }
  out.resize(SampleCount(seconds), 0.0f);
  return Apply(out, Reverb(0.6, 0.5, 0.25));
}

Signal CrossingBells() {
  // Two bells a fifth apart, struck in turn, for as long as the barriers take to come down.
  const double seconds = 5.0;
  Signal out = Silence(seconds);
  int stroke = 0;
  for (double t = 0.0; t < seconds - 0.6; t += 0.32, ++stroke)
    MixInto(out, Bell(stroke % 2 == 0 ? 1318.5 : 987.8, 0.6, 0.75, 2.76), t, 0.32f);
  out.resize(SampleCount(seconds), 0.0f);
  return Apply(out, Reverb(0.4, 0.4, 0.2));
}

Signal TrainPassing() {
  // The train's horn as it nears, then the rumble of the wheels and the rail joints' double
  // clack swelling while it passes and dying away.
  const double seconds = 5.8;
  Signal out = BandNoise(301, seconds, 60.0, 900.0, [seconds](double t) {
    const double u = t / seconds;
    return 0.05 + 0.5 * std::exp(-std::pow((u - 0.45) / 0.2, 2.0));
  });
  for (double t = 1.4; t < 5.2; t += 0.45) {
    const double near = std::exp(-std::pow((t - 3.0) / 1.2, 2.0));
    MixInto(out, NoiseHit(302, 0.08, 0.02, 300.0, 2500.0), t, static_cast<float>(0.5 * near));
    MixInto(out, NoiseHit(303, 0.08, 0.02, 300.0, 2500.0), t + 0.12, static_cast<float>(0.45 * near));
  }
  BrassVoice horn;
  horn.brightness = 0.9;
  horn.drive = 2.0;
  horn.vibratoDepth = 0.0;
  horn.attack = 0.06;
  horn.release = 0.3;
  for (double hz : {277.2, 329.6, 415.3}) MixInto(out, Brass(hz, 1.2, horn, 304), 0.3, 0.22f);
  out.resize(SampleCount(seconds), 0.0f);
  return out;
}

}  // namespace synth
