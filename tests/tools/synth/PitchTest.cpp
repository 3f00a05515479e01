/*
 * Checks how note names, MIDI numbers, frequencies and chord symbols are converted into one
 * another. Tables pair accepted spellings with their results, and malformed ones must give an
 * empty optional rather than a guess.
 */
#include "synth/music/Pitch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

TEST(Pitch, NoteNamesBecomeMidiNumbers) {
  struct Case {
    std::string_view name;
    std::optional<int> midi;
  };
  // The octave digit belongs to the letter, and the accidental is applied afterwards. So B#4 is 71
  // + 1 = 72, across the octave border, and Cb4 is 60 - 1 = 59.
  const Case cases[] = {
      {"C4", 60},           {"A4", 69},          {"C#4", 61},           {"Db4", 61},          {"Bb3", 58},
      {"F#5", 78},          {"B#4", 72},         {"Cb4", 59},           {"C0", 12},           {"G8", 115},
      {"H4", std::nullopt}, {"C", std::nullopt}, {"C9", std::nullopt},  {"c4", std::nullopt}, {"C#", std::nullopt},
      {"", std::nullopt},   {"-", std::nullopt}, {"C44", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(synth::ParseNote(c.name), c.midi) << c.name;
}

TEST(Pitch, MidiNumbersBecomeFrequencies) {
  // Twelve semitones double the frequency: 81 is one octave above 69.
  EXPECT_DOUBLE_EQ(synth::MidiHz(69), 440.0);
  EXPECT_DOUBLE_EQ(synth::MidiHz(81), 880.0);
  EXPECT_NEAR(synth::MidiHz(60), 261.626, 1e-3);
}

TEST(Pitch, ChordSymbolsGiveRootAndIntervals) {
  struct Case {
    std::string_view name;
    int root;
    std::vector<int> intervals;
  };
  // Roots are semitones above C from 0 to 11, so Cb wraps round to 11.
  const Case cases[] = {
      {"C", 0, {0, 4, 7}},        {"Am", 9, {0, 3, 7}},          {"G7", 7, {0, 4, 7, 10}},
      {"F#m7", 6, {0, 3, 7, 10}}, {"Bbmaj7", 10, {0, 4, 7, 11}}, {"Dsus4", 2, {0, 5, 7}},
      {"Esus2", 4, {0, 2, 7}},    {"Bdim", 11, {0, 3, 6}},       {"Cb", 11, {0, 4, 7}},
  };
  for (const Case& c : cases) {
    const std::optional<synth::Chord> chord = synth::ParseChord(c.name);
    ASSERT_TRUE(chord.has_value()) << c.name;
    EXPECT_EQ(chord->root, c.root) << c.name;
    EXPECT_EQ(chord->intervals, c.intervals) << c.name;
  }
  for (std::string_view bad : {"", "H", "Cmaj", "Am8", "m7"}) EXPECT_FALSE(synth::ParseChord(bad).has_value()) << bad;
}

TEST(Pitch, ChordNotesPutTheRootInTheAskedOctave) {
  const synth::Chord am = *synth::ParseChord("Am");
  // The second argument is the lowest root allowed, and it is inclusive. For A the candidates are
  // 45, 57 and 69: from 53 up the first is 57, from 58 up it is 69, and 69 itself is accepted.
  EXPECT_EQ(synth::ChordNotes(am, 53), (std::vector<int>{57, 60, 64}));
  EXPECT_EQ(synth::ChordNotes(am, 58), (std::vector<int>{69, 72, 76}));
  EXPECT_EQ(synth::ChordNotes(am, 69), (std::vector<int>{69, 72, 76}));
  EXPECT_EQ(synth::ChordNotes(*synth::ParseChord("C"), 36), (std::vector<int>{36, 40, 43}));
}
