// Sounds of the menus and rewards: clicks, ticks, coins, purchases and the fanfares.

#include <cmath>
#include <iterator>
#include <vector>

#include "synth/dsp/Noise.h"
#include "synth/dsp/ResonantFilter.h"
#include "synth/dsp/Reverb.h"
#include "synth/effects/EffectParts.h"
#include "synth/effects/Effects.h"
#include "synth/instruments/Drums.h"
#include "synth/instruments/Tones.h"
#include "synth/music/Pitch.h"

namespace synth {

namespace {

// A name that does not parse falls back to MIDI note 69, the A at 440 Hz, so a misspelt note
// sounds wrong rather than stopping the build.
double Note(const char* name) { return MidiHz(ParseNote(name).value_or(69)); }

// Takes the clip by value, so the caller's buffer is not touched. Each call has its own reverb and
// no echo passes from one clip to another. The recipes apply it last, to put all their layers in
// the same room.
Signal InRoom(Signal signal, double room, double wet) {
  // The extra 0.6 s of silence, 13230 samples, gives the reverb time to ring on; without it the
  // echoes would be cut off where the dry sound ends.
  signal.resize(signal.size() + SampleCount(0.6), 0.0f);
  Reverb reverb(room, 0.45, wet);
  for (float& s : signal) s = static_cast<float>(reverb.Process(s));
  return signal;
}

BrassVoice FanfareVoice() {
  BrassVoice voice;
  voice.brightness = 0.9;
  voice.drive = 1.6;
  voice.attack = 0.02;
  voice.vibratoDepth = 0.005;
  return voice;
}

}  // namespace

// Three layers start together, and the noise burst is the longest at 50 ms, so the mix does not
// grow. With no room added, the click stays short and dry.
Signal ButtonPress() {
  Signal out = NoiseHit(601, 0.05, 0.003, 2000.0, 9000.0);
  MixInto(out, Beep(Waveform::Sine, 1800.0, 1500.0, 0.03), 0.0, 0.6f);
  MixInto(out, Thump(300.0, 0.01, 0.04), 0.0, 0.4f);
  return out;
}

Signal CountDown() {
  Signal out = Ring(611, 1800.0, 6.0, 0.03, 0.12);
  MixInto(out, Beep(Waveform::Sine, 1200.0, 1200.0, 0.1), 0.0, 0.4f);
  return out;
}

Signal CoinAddingSound() {
  Signal out;
  const double pitches[] = {Note("G6"), Note("C7"), Note("E7"), Note("C7"), Note("G7"), Note("E7"), Note("C8")};
  for (std::size_t i = 0; i < std::size(pitches); ++i) {
    // The notes start 85 ms apart, the seventh at 0.51 s. The empty buffer grows with each one,
    // and bells still sounding overlap the next.
    MixInto(out, Bell(pitches[i], 0.55, 1.0, 1.41), 0.085 * static_cast<double>(i), 0.6f);
  }
  return InRoom(out, 0.3, 0.2);
}

Signal CurrencyItemPurchase() {
  Signal out = NoiseHit(621, 0.06, 0.01, 800.0, 6000.0);  // the drawer's ka-
  MixInto(out, NoiseHit(622, 0.06, 0.01, 500.0, 4000.0), 0.05, 0.8f);
  // The three bells start together at 0.09 s, 40 ms after the second burst, so that the drawer is
  // heard first. The low gain leaves headroom for their sum.
  for (const char* n : {"C7", "E7", "G6"}) MixInto(out, Bell(Note(n), 0.9, 0.9, 1.41), 0.09, 0.45f);  // -ching
  return InRoom(out, 0.3, 0.2);
}

Signal VirtualItemPurchase() {
  Signal out;
  const char* run[] = {"C6", "E6", "G6", "C7", "E7", "G7"};
  for (std::size_t i = 0; i < std::size(run); ++i)
    MixInto(out, Bell(Note(run[i]), 0.6, 0.6, 2.0), 0.045 * static_cast<double>(i), 0.5f);
  // A shimmer over the run: the half sine is zero at both ends of the 0.8 s, so the noise has no
  // hard edge, and the 18 Hz tremolo swings its level between 0.2 and 1 times that curve.
  MixInto(
      out,
      BandNoise(631, 0.8, 5000.0, 10000.0,
                [](double t) { return 0.25 * std::sin(kPi * t / 0.8) * (0.6 + 0.4 * std::sin(2.0 * kPi * 18.0 * t)); }),
      0.05);
  MixInto(out, Pad({Note("C5"), Note("G5"), Note("E6")}, 0.4, 3000.0), 0.0, 0.5f);
  return InRoom(out, 0.5, 0.3);
}

Signal SwooshSound() {
  const double seconds = 0.45;
  Noise noise(641);
  ResonantFilter band(400.0, 1.5);
  return Generate(seconds, [&](double t) {
    const double x = t / seconds;
    // The power of 0.7 makes the sweep rise faster than it falls: the centre goes from 400 Hz to
    // 3900 Hz at about 37% of the clip, then back. Retuning keeps the filter's state, so the sweep
    // has no steps.
    band.Set(400.0 + 3500.0 * std::sin(kPi * std::pow(x, 0.7)), 1.5);
    // The squared sine starts and ends at zero and is loudest halfway, a little after the pitch
    // has peaked.
    return std::pow(std::sin(kPi * x), 2.0) * band.BandPass(noise.Next()) * 2.0;
  });
}

Signal LevelComplete() {
  Signal out;
  const BrassVoice voice = FanfareVoice();
  // Ta-ta-ta taaa, then the full chord.
  const double hits[] = {0.0, 0.14, 0.28};
  // The three short notes are 0.14 s apart, and the long one at 0.42 s falls on the next step of
  // the same beat. A drum doubles each short note.
  for (double at : hits) {
    MixInto(out, Brass(Note("G4"), 0.1, voice, 701), at, 0.5f);
    MixInto(out, Tom(98.0, 0.6, 702), at, 0.5f);
  }
  MixInto(out, Brass(Note("C5"), 0.32, voice, 703), 0.42, 0.5f);
  for (const char* n : {"C4", "E5", "G5", "C6"}) MixInto(out, Brass(Note(n), 1.0, voice, 704), 0.8, 0.3f);
  // Six strokes 30 ms apart, from 0.62 to 0.77 s, lead into the chord at 0.8 s while their second
  // argument climbs from 0.4 to 0.9. They use seeds 705 to 710, so the kick takes 711.
  for (int roll = 0; roll < 6; ++roll) MixInto(out, Tom(73.0, 0.4 + 0.1 * roll, 705 + roll), 0.62 + 0.03 * roll, 0.45f);
  MixInto(out, Kick(1.0, 711), 0.8, 0.7f);
  MixInto(out, OpenHat(1.0, 712), 0.8, 0.5f);
  for (const char* n : {"C7", "G7", "E7"}) MixInto(out, Bell(Note(n), 1.2, 0.7, 2.0), 0.85, 0.15f);
  return InRoom(out, 0.55, 0.3);
}

Signal SmallWin() {
  Signal out;
  const char* run[] = {"C6", "E6", "G6"};
  for (std::size_t i = 0; i < std::size(run); ++i)
    MixInto(out, Bell(Note(run[i]), 0.4, 0.7, 2.0), 0.09 * static_cast<double>(i), 0.5f);
  // 0.27 s is the fourth step of the 0.09 s run, so the top note arrives in time and together with
  // the brass chord.
  MixInto(out, Bell(Note("C7"), 0.8, 0.9, 2.0), 0.27, 0.6f);
  BrassVoice voice = FanfareVoice();
  for (const char* n : {"C5", "E5", "G5"}) MixInto(out, Brass(Note(n), 0.3, voice, 721), 0.27, 0.25f);
  return InRoom(out, 0.4, 0.25);
}

Signal LevelFailed() {
  Signal out;
  // A copy that is changed along the way: the three steps need the vibrato off, so the settings
  // for the last note must stay below the loop.
  BrassVoice voice = FanfareVoice();
  voice.brightness = 0.45;  // muted, like a trombone with a plunger
  voice.vibratoDepth = 0.0;
  const char* steps[] = {"G4", "F#4", "F4"};
  for (std::size_t i = 0; i < std::size(steps); ++i)
    MixInto(out, Brass(Note(steps[i]), 0.32, voice, 731), 0.42 * static_cast<double>(i), 0.6f);
  voice.vibratoDepth = 0.03;  // the last one wobbles as it sags
  voice.vibratoHz = 6.0;
  Signal last = Brass(Note("E4"), 1.0, voice, 732);
  // The sag is applied to the note's own buffer before mixing, so the earlier notes keep their
  // level. The factor is 0.8 after half a second and 0.6 after one.
  for (std::size_t i = 0; i < last.size(); ++i) last[i] *= static_cast<float>(1.0 - 0.4 * TimeOf(i));
  // 1.26 s is three steps of 0.42 s, so the long note falls in the rhythm of the others.
  MixInto(out, last, 1.26, 0.6f);
  return InRoom(out, 0.4, 0.2);
}

Signal GameSplash() {
  Signal out = SwooshSound();
  const char* run[] = {"C5", "E5", "G5", "C6"};
  // The first bell comes at 0.35 s, while the 0.45 s swoosh is still fading, which joins the two.
  // The run then climbs in steps of 0.1 s, and the chord and drums at 0.75 s land on the step
  // after its last note.
  for (std::size_t i = 0; i < std::size(run); ++i)
    MixInto(out, Bell(Note(run[i]), 0.7, 0.6, 2.0), 0.35 + 0.1 * static_cast<double>(i), 0.45f);
  MixInto(out, Pad({Note("C4"), Note("G4"), Note("E5"), Note("C6")}, 1.2, 2500.0), 0.75, 0.7f);
  BrassVoice voice = FanfareVoice();
  for (const char* n : {"C5", "E5", "G5"}) MixInto(out, Brass(Note(n), 0.6, voice, 741), 0.75, 0.22f);
  MixInto(out, Kick(1.0, 742), 0.75, 0.6f);
  MixInto(out, OpenHat(0.8, 743), 0.75, 0.4f);
  MixInto(out, Bell(Note("G7"), 1.5, 0.4, 2.0), 0.8, 0.2f);
  return InRoom(out, 0.6, 0.3);
}

}  // namespace synth
