/*
 * Renders a song bar by bar: each part reads its pattern, turns steps into seconds and chord tones
 * into frequencies, and adds finished notes to its own bus. The buses are then run through their
 * effects and summed in one pass, the tail is folded onto the start and the result is
 * soft-clipped. A running position in seconds links the bars across sections, and a shared counter
 * gives noisy notes different seeds, so the order in which parts are played affects the sound.
 */
#include "synth/music/Sequencer.h"

#include <cmath>
#include <string>

#include "synth/dsp/Echo.h"
#include "synth/dsp/Reverb.h"
#include "synth/instruments/Drums.h"
#include "synth/instruments/Tones.h"
#include "synth/music/Pitch.h"

namespace synth {

namespace {

constexpr int kStepsPerBar = 16;
constexpr double kTailSeconds = 3.0;  // rendered past the end and folded onto the start
constexpr int kBassLowest = 36;       // C2
constexpr int kChordLowest = 53;      // F3
constexpr int kArpLowest = 62;        // D4

// Steps past the end read as rests, so an empty or short pattern is valid and simply silent.
char StepAt(std::string_view pattern, int step) {
  return step < static_cast<int>(pattern.size()) ? pattern[static_cast<std::size_t>(step)] : '.';
}

// How many steps a note that starts at `step` lasts: itself and the '-' after it.
int HeldSteps(std::string_view pattern, int step) {
  // The count stops at the bar line: a '-' that opens the next bar does not lengthen this note.
  int length = 1;
  while (step + length < kStepsPerBar && StepAt(pattern, step + length) == '-') ++length;
  return length;
}

// The tokens are views into `text`, which must outlive them. Bar marks are dropped only when they
// stand alone between spaces.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start && text.substr(start, i - start) != "|") tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

Chord ChordOf(const Section& section, int barInSection) {
  // The remainder needs at least one chord in the section; an empty list would divide by zero.
  const std::string_view name = section.chords[static_cast<std::size_t>(barInSection) % section.chords.size()];
  if (std::optional<Chord> chord = ParseChord(name)) return *chord;
  return Chord{0, {0, 4, 7}};  // the song tables are checked by the tests; C major never sounds wrong
}

// A bass pattern character as semitones above the chord's root.
int BassInterval(const Chord& chord, char c) {
  // The fallback serves chords too short for the tone asked for: '7' on a plain triad gives 10, a
  // minor seventh. Otherwise the chord decides, so '5' on a dim chord gives 6.
  const auto tone = [&](std::size_t i, int fallback) {
    return i < chord.intervals.size() ? chord.intervals[i] : fallback;
  };
  switch (c) {
    case '3': return tone(1, 4);
    case '5': return tone(2, 7);
    case '7': return tone(3, 10);
    case '8': return 12;
    default: return 0;
  }
}

float Velocity(char c) { return c == 'o' ? 0.55f : 1.0f; }

}  // namespace

// The song is held by reference and must stay alive until rendering is done.
Sequencer::Sequencer(const Song& song, std::uint32_t seed) : song_(song), seed_(seed) {}

int Sequencer::TotalBars() const {
  int bars = 0;
  for (const Section& section : song_.sections) bars += section.bars;
  return bars;
}

double Sequencer::StepTime(const Place& place, int step) const {
  // At 120 bpm a step is 0.125 s, so with swing 0.2 step 3 falls at 3.2 * 0.125 = 0.4 s into the
  // bar instead of 0.375 s.
  const double swing = step % 2 == 1 ? song_.swing : 0.0;
  return place.barStart + (step + swing) * StepSeconds();
}

Signal Sequencer::Render() {
  const double length = TotalBars() * BarSeconds();
  // The buses are longer than the song so that notes and effects near the end can ring out; the
  // others are copied from this one while it is still silent.
  Signal drums = Silence(length + kTailSeconds);
  Signal bass = drums;
  Signal chords = drums;
  Signal arp = drums;
  Signal lead = drums;
  Place place;
  for (const Section& section : song_.sections) {
    place.section = &section;
    for (place.barInSection = 0; place.barInSection < section.bars; ++place.barInSection) {
      PlayDrums(place, drums);
      PlayBass(place, bass);
      PlayChords(place, chords);
      PlayArp(place, arp);
      // The melody is laid out for the whole section at once, because its notes may be held across
      // bar lines. Calling it in later bars would stack copies.
      if (place.barInSection == 0) PlayMelody(place, lead);
      place.barStart += BarSeconds();
    }
  }

  // Reverbs and echoes remember past samples, so each bus needs its own and the loop below must
  // run in time order. The bass has none and stays dry.
  Reverb chordRoom(song_.room, 0.5, 0.4);
  Reverb leadRoom(song_.room, 0.4, 0.3);
  Reverb arpRoom(song_.room, 0.4, 0.3);
  Reverb drumRoom(0.2, 0.5, 0.12);
  // A beat is four steps, so the echo follows the tempo.
  Echo leadEcho(song_.echoBeats * 4.0 * StepSeconds(), 0.35, 0.3);
  Echo arpEcho(song_.echoBeats * 4.0 * StepSeconds(), 0.3, 0.25);
  Signal mix(drums.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    mix[i] = static_cast<float>(song_.mix.drums * drumRoom.Process(drums[i]) + song_.mix.bass * bass[i] +
                                song_.mix.chords * chordRoom.Process(chords[i]) +
                                song_.mix.arp * arpRoom.Process(arpEcho.Process(arp[i])) +
                                song_.mix.lead * leadRoom.Process(leadEcho.Process(lead[i])));
  }
  // Folding comes before clipping because it adds the tail to the opening bars, and the limiter
  // has to see that sum.
  WrapTail(mix, SampleCount(length));
  SoftClip(mix, 1.2f);
  return mix;
}

void Sequencer::PlayDrums(const Place& place, Signal& bus) {
  const Section& section = *place.section;
  // The kick decides whether there is a fill: one written without a kick pattern is ignored.
  const bool fill = place.barInSection == section.bars - 1 && !section.fill.kick.empty();
  const DrumBar& bar = fill ? section.fill : section.drums;
  for (int step = 0; step < kStepsPerBar; ++step) {
    const double t = StepTime(place, step);
    if (char c = StepAt(bar.kick, step); c != '.') MixInto(bus, Kick(Velocity(c), seed_ + ++hits_), t);
    if (char c = StepAt(bar.snare, step); c != '.') MixInto(bus, Snare(Velocity(c), seed_ + ++hits_), t, 0.8f);
    if (char c = StepAt(bar.hat, step); c != '.') MixInto(bus, ClosedHat(Velocity(c), seed_ + ++hits_), t, 0.6f);
    if (char c = StepAt(bar.openHat, step); c != '.') MixInto(bus, OpenHat(Velocity(c), seed_ + ++hits_), t, 0.4f);
    if (char c = StepAt(bar.tom, step); c != '.') {
      const double hz = c == 'h' ? 196.0 : c == 'm' ? 147.0 : 110.0;
      MixInto(bus, Tom(hz, 0.9, seed_ + ++hits_), t, 0.8f);
    }
  }
}

void Sequencer::PlayBass(const Place& place, Signal& bus) {
  const Section& section = *place.section;
  const Chord chord = ChordOf(section, place.barInSection);
  const int root = ChordNotes(chord, kBassLowest).front();
  for (int step = 0; step < kStepsPerBar; ++step) {
    const char c = StepAt(section.bass, step);
    if (c == '.' || c == '-') continue;
    // A fifth of a step is left free before the next note: "R-" sounds for 1.8 steps.
    const double gate = (HeldSteps(section.bass, step) - 0.2) * StepSeconds();
    const double hz = MidiHz(root + BassInterval(chord, c));
    Signal note;
    switch (song_.bassSound) {
      case BassSound::Round:
        // The triangle's energy sits all in its fundamental: much louder than a saw at the same peak.
        note = Bass(hz, gate, BassVoice{Waveform::Triangle, 300.0, 500.0, 0.8, 0.6});
        Scale(note, 0.35f);
        break;
      case BassSound::Saw: note = Bass(hz, gate, BassVoice{Waveform::Saw, 350.0, 1200.0, 1.4, 0.4}); break;
      case BassSound::Pluck: note = Pluck(hz, gate, 0.35, seed_ + ++hits_); break;
    }
    MixInto(bus, note, StepTime(place, step));
  }
}

void Sequencer::PlayChords(const Place& place, Signal& bus) {
  const Section& section = *place.section;
  const std::vector<int> notes = ChordNotes(ChordOf(section, place.barInSection), kChordLowest);
  const auto playAt = [&](int step, double gate) {
    const double t = StepTime(place, step);
    if (song_.chordSound == ChordSound::Pad) {
      std::vector<double> hz;
      for (int n : notes) hz.push_back(MidiHz(n));
      MixInto(bus, Pad(hz, gate, 1800.0), t);
      return;
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const double hz = MidiHz(notes[i]);
      if (song_.chordSound == ChordSound::Piano) {
        MixInto(bus, ElectricPiano(hz, gate), t, 0.5f);
      } else {
        // A down-strum: the strings sound one after another, 12 ms apart.
        MixInto(bus, Pluck(hz, gate, 0.6, seed_ + ++hits_), t + 0.012 * static_cast<double>(i), 0.5f);
      }
    }
  };
  if (section.comp.empty()) {
    playAt(0, BarSeconds() - 0.05);
    return;
  }
  for (int step = 0; step < kStepsPerBar; ++step) {
    if (StepAt(section.comp, step) != 'x') continue;
    // Stabs end 0.3 steps early, so "x-" has a gate of 1.7 steps.
    playAt(step, (HeldSteps(section.comp, step) - 0.3) * StepSeconds());
  }
}

void Sequencer::PlayArp(const Place& place, Signal& bus) {
  const Section& section = *place.section;
  if (section.arp.empty()) return;
  const std::vector<int> notes = ChordNotes(ChordOf(section, place.barInSection), kArpLowest);
  for (int step = 0; step < kStepsPerBar; ++step) {
    const char c = StepAt(section.arp, step);
    if (c < '0' || c > '7') continue;
    const auto index = static_cast<std::size_t>(c - '0');
    // Indexes beyond the chord climb by octaves: on a triad, '3' is the root 12 semitones up and
    // '7' is the third 24 up.
    const int note = notes[index % notes.size()] + 12 * static_cast<int>(index / notes.size());
    MixInto(bus, LeadNote(song_.arpSound, MidiHz(note), 0.8 * StepSeconds()), StepTime(place, step));
  }
}

void Sequencer::PlayMelody(const Place& place, Signal& bus) {
  const Section& section = *place.section;
  const std::vector<std::string_view> tokens = Tokens(section.melody);
  if (tokens.empty()) return;
  // Two steps make an eighth, so a bar takes eight tokens; a shorter melody wraps around.
  const int eighths = section.bars * kStepsPerBar / 2;
  const auto tokenAt = [&](int i) { return tokens[static_cast<std::size_t>(i) % tokens.size()]; };
  for (int i = 0; i < eighths; ++i) {
    const std::optional<int> note = ParseNote(tokenAt(i));
    // Holds and rests both end up here. A hold has already been counted in the length of the note
    // before it.
    if (!note) continue;
    int length = 1;
    while (i + length < eighths && tokenAt(i + length) == "-") ++length;
    Place at = place;
    at.barStart += (i / 8) * BarSeconds();
    // A note with one hold covers two eighths, giving 2 * 2 - 0.3 = 3.7 steps. `length` cannot
    // pass the section's end, so no note is held into the next section.
    const double gate = (2.0 * length - 0.3) * StepSeconds();
    // Eighths land on even steps, so the melody is never swung.
    MixInto(bus, LeadNote(song_.leadSound, MidiHz(*note), gate), StepTime(at, (i % 8) * 2));
  }
}

Signal Sequencer::LeadNote(LeadSound sound, double hz, double seconds) {
  switch (sound) {
    // The extra 0.9 s lets the bell ring on after its gate, even for short arpeggio notes.
    case LeadSound::Bell: return Bell(hz, seconds + 0.9, 0.5, 2.0);
    case LeadSound::Square: return Lead(hz, seconds, LeadVoice{Waveform::Square, 2400.0, 0.01, 0.12, 0.006, 0.5});
    case LeadSound::Saw: return Lead(hz, seconds, LeadVoice{Waveform::Saw, 3200.0, 0.012, 0.15, 0.007, 0.5});
    case LeadSound::Pluck: return Pluck(hz, seconds, 0.85, seed_ + ++hits_);
    case LeadSound::Flute: return Lead(hz, seconds, LeadVoice{Waveform::Triangle, 5000.0, 0.04, 0.15, 0.01, 0.5});
    case LeadSound::Brass: {
      BrassVoice voice;
      voice.brightness = 0.7;
      voice.drive = 1.4;
      Signal note = Brass(hz, seconds, voice, seed_ + ++hits_);
      Scale(note, 0.5f);  // saturated: it is near full scale all the time
      return note;
    }
  }
  return {};
}

}  // namespace synth
