#pragma once
// The pitched instruments of the game's sounds and music. Each renders one note of `seconds`
// gate time at `hz` into its own buffer, release tail included; callers mix notes where they
// fall. Noise inside a note comes from `seed`, so a note is the same on every render.

#include <cstdint>
#include <vector>

#include "synth/dsp/Oscillator.h"
#include "synth/dsp/Signal.h"

namespace synth {

// A brass-like reed tone: detuned saws and a narrow pulse through a low pass that opens with the
// loudness (so the attack "blats"), a small upward scoop into the pitch, delayed vibrato and
// saturation. Bus air horns, fanfares and the train horn are made of it.
struct BrassVoice {
  double brightness = 1.0;      // how far the filter opens, in multiples of the pitch per unit loudness
  double attack = 0.03;         // seconds
  double release = 0.12;        // seconds
  double scoop = 0.03;          // the pitch starts this fraction low and settles in 40 ms
  double vibratoHz = 5.5;       // Hz
  double vibratoDepth = 0.004;  // fraction of the pitch
  double detune = 0.004;        // fraction between the two saws
  double drive = 1.8;           // saturation; 1 is gentle, 3 is raw
  double breath = 0.05;         // share of air noise
};
Signal Brass(double hz, double seconds, const BrassVoice& voice, std::uint32_t seed);

// A struck bell (two-operator FM with an inharmonic ratio): coins, chimes, the crossing bell.
// `brightness` 0..2 scales the modulation; the note rings for about `seconds`.
Signal Bell(double hz, double seconds, double brightness, double ratio = 3.5);

// An electric piano (FM with a harmonic ratio and a short tine): the menus' chords.
Signal ElectricPiano(double hz, double seconds);

// A soft string-synth pad of several notes at once (three detuned saws per note, low-passed at
// `cutoffHz`, slow attack): sustained chords.
Signal Pad(const std::vector<double>& hz, double seconds, double cutoffHz);

// A plucked string (Karplus-Strong): guitar strums, banjo-like leads. `brightness` 0..1.
Signal Pluck(double hz, double seconds, double brightness, std::uint32_t seed);

// A synth bass: `waveform` through a low pass whose cutoff starts
// `envelopeHz` above `cutoffHz` and falls back within 80 ms (the "pluck" of a bass note), plus a
// sine at the same pitch that keeps the body on small speakers.
struct BassVoice {
  Waveform waveform = Waveform::Saw;
  double cutoffHz = 400.0;
  double envelopeHz = 900.0;
  double resonance = 1.2;  // filter q
  double sub = 0.4;        // share of the sine
};
Signal Bass(double hz, double seconds, const BassVoice& voice);

// A lead synth: one oscillator through a gentle low pass, with vibrato that fades in.
struct LeadVoice {
  Waveform waveform = Waveform::Square;
  double cutoffHz = 3000.0;
  double attack = 0.01;  // seconds
  double release = 0.12;
  double vibratoDepth = 0.006;
  double pulseWidth = 0.5;
};
Signal Lead(double hz, double seconds, const LeadVoice& voice);

}  // namespace synth
