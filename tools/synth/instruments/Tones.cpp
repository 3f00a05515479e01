/*
 * Renders single notes, and chords in Pad, as signals through Generate. Brass, Pad, Bass and Lead
 * run oscillators through filters under an Adsr, whose Length(seconds) sets how much is rendered.
 * Bell and ElectricPiano are phase modulation computed directly from t, and Pluck recirculates a
 * burst of noise in a delay line. Apart from those two, the voices keep state that advances with
 * each sample, so their callbacks depend on being run in time order.
 */
#include "synth/instruments/Tones.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp/Adsr.h"
#include "synth/dsp/Noise.h"
#include "synth/dsp/OnePole.h"
#include "synth/dsp/ResonantFilter.h"

namespace synth {

namespace {

constexpr double kVibratoDelay = 0.25;  // seconds before vibrato is at full depth

// Returns a pitch factor around 1, not a frequency. The depth grows linearly, so at 0.125 s the
// swing is half of `depth` and the start of a note stays steady.
double Vibrato(double t, double hz, double depth) {
  return 1.0 + depth * std::min(1.0, t / kVibratoDelay) * std::sin(2.0 * kPi * hz * t);
}

}  // namespace

Signal Brass(double hz, double seconds, const BrassVoice& voice, std::uint32_t seed) {
  const Adsr amp{voice.attack, 0.15, 0.85, voice.release};
  Oscillator sawA(Waveform::Saw);
  Oscillator sawB(Waveform::Saw, 0.37);
  Oscillator reed(Waveform::Square, 0.11, 0.3);
  ResonantFilter tone(hz * 2.0, 1.1);
  ResonantFilter air(hz * 3.0, 2.0);
  // The bell's fixed resonance near 1.2 kHz is what makes brass honk rather than buzz.
  ResonantFilter bell(1200.0, 1.4);
  // The narrow pulse carries a DC offset; the horn's bore passes nothing far below its pitch.
  OnePole bore(OnePole::Mode::HighPass, hz * 0.5);
  Noise noise(seed);
  // Dividing by this maps a full-scale input back to 1 whatever the drive. The drive must not be
  // 0, or the division becomes 0 / 0.
  const double norm = std::tanh(voice.drive);
  return Generate(amp.Length(seconds), [&](double t) {
    const double level = amp.At(t, seconds);
    // The scoop starts the note flat and closes with a 40 ms time constant: with scoop 0.05, a 440
    // Hz note begins at 418 Hz and is near 432 Hz after 40 ms.
    const double pitch =
        hz * (1.0 - voice.scoop * std::exp(-t / 0.04)) * Vibrato(t, voice.vibratoHz, voice.vibratoDepth);
    double x = 0.45 * sawA.Next(pitch) + 0.45 * sawB.Next(pitch * (1.0 + voice.detune)) + 0.35 * reed.Next(pitch);
    x += voice.breath * air.BandPass(noise.Next()) * 4.0;
    // Louder is brighter: the filter follows the envelope, as a real horn's spectrum does.
    tone.Set(std::min(9000.0, hz * (1.0 + voice.brightness * 6.0 * level)), 1.1);
    double y = bore.Process(tone.LowPass(x));
    y += voice.brightness * 0.8 * bell.BandPass(y);
    // The envelope sits inside tanh, so quiet parts are also less distorted. With drive 2 and y =
    // 1, half level still gives about 0.79 of full output.
    return std::tanh(voice.drive * y * level) / norm;
  });
}

Signal Bell(double hz, double seconds, double brightness, double ratio) {
  // The floor matters for notes shorter than about 0.17 s, which would otherwise decay almost at
  // once.
  const double decay = std::max(0.05, seconds * 0.3);
  return Generate(seconds, [&](double t) {
    const double index = brightness * (0.5 + 3.5 * std::exp(-t / 0.12));
    const double modulator = std::sin(2.0 * kPi * hz * ratio * t);
    const double body = std::sin(2.0 * kPi * hz * t + index * modulator);
    const double shimmer = 0.25 * std::sin(2.0 * kPi * hz * 2.0 * t) * std::exp(-t / (0.4 * decay));
    const double attack = std::min(1.0, t / 0.002);
    return attack * std::exp(-t / decay) * (body + shimmer) * 0.8;
  });
}

Signal ElectricPiano(double hz, double seconds) {
  const double release = 0.15;
  return Generate(seconds + release, [&](double t) {
    // The modulator runs at the note's own pitch, so the overtones stay harmonic; the falling
    // index makes the strike bright and the tail nearly a pure sine.
    const double index = 0.2 + 1.3 * std::exp(-t / 0.25);
    const double body = std::sin(2.0 * kPi * hz * t + index * std::sin(2.0 * kPi * hz * t));
    const double tine = 0.12 * std::sin(2.0 * kPi * hz * 7.0 * t) * std::exp(-t / 0.04);
    const double gate = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / release);
    const double attack = std::min(1.0, t / 0.003);
    return attack * gate * std::exp(-t / 1.2) * (body + tine) * 0.6;
  });
}

Signal Pad(const std::vector<double>& hz, double seconds, double cutoffHz) {
  const Adsr amp{0.25, 0.3, 0.8, 0.5};
  std::vector<Oscillator> saws;
  std::vector<double> pitches;
  for (std::size_t n = 0; n < hz.size(); ++n) {
    for (double detune : {-0.006, 0.0, 0.007}) {
      // The start phase is taken from the count before this saw is added, giving 0, 0.13, 0.26 and
      // so on, so the detuned copies do not start in step.
      saws.emplace_back(Waveform::Saw, 0.13 * static_cast<double>(saws.size()));
      pitches.push_back(hz[n] * (1.0 + detune));
    }
  }
  ResonantFilter first(cutoffHz, 0.8);
  OnePole second(OnePole::Mode::LowPass, cutoffHz * 1.5);
  // A three-note chord has nine saws and a gain of 0.1. The lower bound of 1 avoids dividing by
  // zero for an empty chord, which renders as silence.
  const double gain = 0.9 / std::max<std::size_t>(1, saws.size());
  return Generate(amp.Length(seconds), [&](double t) {
    double x = 0.0;
    for (std::size_t i = 0; i < saws.size(); ++i) x += saws[i].Next(pitches[i]);
    return amp.At(t, seconds) * second.Process(first.LowPass(x)) * gain * 3.0;
  });
}

Signal Pluck(double hz, double seconds, double brightness, std::uint32_t seed) {
  // One trip round the line is one cycle, so pitch is rounded to a whole number of samples. At
  // least two cells are needed for a neighbour to average with.
  const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kSampleRate / hz)));
  std::vector<double> line(period);
  Noise noise(seed);
  OnePole soften(OnePole::Mode::LowPass, 500.0 + 8000.0 * brightness);
  for (double& v : line) v = soften.Process(noise.Next());
  // The averaging of neighbours is the string's damping; a factor just under 1 sets how long it rings.
  const double loss = 0.994 + 0.004 * brightness;
  std::size_t position = 0;
  const double release = 0.08;
  return Generate(seconds + release, [&](double t) {
    const std::size_t next = (position + 1) % period;
    const double out = line[position];
    // The sample was read into `out` first; its damped replacement is heard one period later.
    // Brightness must stay below 1.5, where `loss` would reach 1.
    line[position] = loss * 0.5 * (line[position] + line[next]);
    position = next;
    const double gate = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / release);
    return out * gate * 0.9;
  });
}

Signal Bass(double hz, double seconds, const BassVoice& voice) {
  const Adsr amp{0.004, 0.25, 0.7, 0.06};
  Oscillator main(voice.waveform);
  Oscillator sub(Waveform::Sine);
  ResonantFilter filter(voice.cutoffHz, voice.resonance);
  return Generate(amp.Length(seconds), [&](double t) {
    filter.Set(voice.cutoffHz + voice.envelopeHz * std::exp(-t / 0.08), voice.resonance);
    // `sub` crossfades from the filtered oscillator at 0 to the sine at 1. The sine plays at the
    // same pitch and skips the filter, so a low cutoff leaves the fundamental intact.
    const double x = filter.LowPass(main.Next(hz)) * (1.0 - voice.sub) + voice.sub * sub.Next(hz) * 1.2;
    return amp.At(t, seconds) * x;
  });
}

Signal Lead(double hz, double seconds, const LeadVoice& voice) {
  const Adsr amp{voice.attack, 0.2, 0.75, voice.release};
  Oscillator osc(voice.waveform, 0.0, voice.pulseWidth);
  ResonantFilter filter(voice.cutoffHz, 0.9);
  return Generate(amp.Length(seconds), [&](double t) {
    return amp.At(t, seconds) * filter.LowPass(osc.Next(hz * Vibrato(t, 5.0, voice.vibratoDepth))) * 0.7;
  });
}

}  // namespace synth
