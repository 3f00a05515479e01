#pragma once
// A piece of music as data, written the way a musician sketches a loop: chord symbols per bar,
// drum and bass patterns as 16-step strings (one character per sixteenth note), and the melody
// as note names on eighth notes. The sequencer turns it into sound.
//
// Step characters:
//   drums   'x' hit, 'o' soft hit, '.' nothing; toms 'h', 'm', 'l' for high, mid and low
//   bass    'R' root, '3' third, '5' fifth, '7' seventh, '8' octave, '-' hold, '.' rest
//   comp    'x' chord stab, '-' hold, '.' rest (empty: one sustained chord per bar)
//   arp     '0'..'7' chord tone (counting up through the chord, then the next octave), '.' rest
//   melody  space-separated tokens on eighth notes: a note ("E5", "F#4"), '-' hold, '.' rest;
//           '|' may mark bars and is skipped

#include <string_view>
#include <vector>

namespace synth {

struct DrumBar {
  std::string_view kick;
  std::string_view snare;
  std::string_view hat;
  std::string_view openHat;
  std::string_view tom;
};

struct Section {
  int bars = 8;
  std::vector<std::string_view> chords;  // one per bar, repeated over the section
  DrumBar drums;
  DrumBar fill;  // replaces `drums` in the section's last bar when its kick is set
  std::string_view bass;
  std::string_view comp;
  std::string_view arp;
  std::string_view melody;  // cycled over the section
};

enum class ChordSound { Pad, Piano, Guitar };
enum class LeadSound { Bell, Square, Saw, Pluck, Flute, Brass };
enum class BassSound { Round, Saw, Pluck };

struct Mix {
  float drums = 0.8f;
  float bass = 0.7f;
  float chords = 0.45f;
  float arp = 0.3f;
  float lead = 0.5f;
};

struct Song {
  double bpm = 120.0;
  double swing = 0.0;  // 0..0.5: how late the off-beat sixteenths fall, in steps
  ChordSound chordSound = ChordSound::Pad;
  LeadSound leadSound = LeadSound::Square;
  LeadSound arpSound = LeadSound::Pluck;
  BassSound bassSound = BassSound::Saw;
  Mix mix;
  double room = 0.5;              // reverb size 0..1
  double echoBeats = 0.75;        // lead echo delay
  std::vector<Section> sections;  // played in order; the last leads back into the first
};

}  // namespace synth
