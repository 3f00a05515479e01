#pragma once
// Note and chord names as a musician writes them ("F#4", "Bb3", "Am7", "Cmaj7"), turned into
// MIDI note numbers (60 = middle C) and frequencies (A4 = 440 Hz).

#include <optional>
#include <string_view>
#include <vector>

namespace synth {

double MidiHz(double midiNote);

// "C4" is 60; sharps with '#', flats with 'b'. Empty for anything else.
std::optional<int> ParseNote(std::string_view name);

struct Chord {
  int root = 0;                // pitch class, 0 = C .. 11 = B
  std::vector<int> intervals;  // semitones above the root, the root (0) first
};

// "C", "Am", "G7", "Em7", "Fmaj7", "Dsus4", "Esus2", "Bdim", "Cadd9". Empty for anything else.
std::optional<Chord> ParseChord(std::string_view name);

// The chord's notes as MIDI numbers, with the root moved to the octave whose root lies in
// [lowest, lowest + 12).
std::vector<int> ChordNotes(const Chord& chord, int lowest);

}  // namespace synth
