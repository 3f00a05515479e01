/*
 * Turns note and chord names into numbers in two stages: a shared root parser reads the letter and
 * accidental, then the note or chord parser must account for everything left over. Unknown text
 * gives an empty result rather than an error, which lets the sequencer treat '-' and '.' as "not a
 * note".
 */
#include "synth/music/Pitch.h"

#include <cmath>

namespace synth {

namespace {

std::optional<int> PitchClass(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return std::nullopt;
  }
}

// Reads the letter and an optional accidental, in semitones above C; `rest` is what follows.
std::optional<int> ParseRoot(std::string_view name, std::string_view& rest) {
  if (name.empty()) return std::nullopt;
  std::optional<int> pitch = PitchClass(name[0]);
  if (!pitch) return std::nullopt;
  rest = name.substr(1);
  if (!rest.empty() && (rest[0] == '#' || rest[0] == 'b')) {
    *pitch += rest[0] == '#' ? 1 : -1;
    rest = rest.substr(1);
  }
  return pitch;  // -1 (Cb) to 12 (B#): a note keeps its octave, a chord wraps it
}

}  // namespace

double MidiHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

std::optional<int> ParseNote(std::string_view name) {
  std::string_view rest;
  const std::optional<int> pitch = ParseRoot(name, rest);
  if (!pitch || rest.size() != 1 || rest[0] < '0' || rest[0] > '8') return std::nullopt;
  // C4 is 0 + 12 * 5 = 60. Since the root is not wrapped, Cb4 is 59 and B#3 is 60.
  return *pitch + 12 * (rest[0] - '0' + 1);
}

std::optional<Chord> ParseChord(std::string_view name) {
  struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
  };
  static const Quality kQualities[] = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
      {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}},
  };
  std::string_view rest;
  const std::optional<int> pitch = ParseRoot(name, rest);
  if (!pitch) return std::nullopt;
  for (const Quality& q : kQualities) {
    // The whole suffix must match, so "m7" is never taken for "m". Adding 12 before the second
    // remainder turns Cb's -1 into 11.
    if (rest == q.suffix) return Chord{(*pitch % 12 + 12) % 12, q.intervals};
  }
  return std::nullopt;
}

// Just the root is confined to the octave; the other notes may rise above it. G7 with `lowest` 53
// moves 7 up to 55 and gives 55, 59, 62, 65.
std::vector<int> ChordNotes(const Chord& chord, int lowest) {
  int root = chord.root;
  while (root < lowest) root += 12;
  while (root >= lowest + 12) root -= 12;
  std::vector<int> notes;
  for (int interval : chord.intervals) notes.push_back(root + interval);
  return notes;
}

}  // namespace synth
