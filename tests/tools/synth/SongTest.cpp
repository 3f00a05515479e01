/*
 * Checks the songs as written data, before any sound is made from them. Each song is built through
 * a function pointer and walked section by section. Chords and notes go through the real parsers,
 * while step patterns are compared with the characters allowed for their instrument. A second test
 * asks the sequencer how long a full pass takes and makes sure that no two songs share a tempo.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "synth/music/Pitch.h"
#include "synth/music/Sequencer.h"
#include "synth/music/Songs.h"

namespace {

struct NamedSong {
  const char* name;
  synth::Song (*song)();
};

const NamedSong kSongs[] = {
    {"MainMenu", &synth::MainMenuSong},   {"ChillDrive", &synth::ChillDriveSong},   {"OpenRoad", &synth::OpenRoadSong},
    {"FunkyTown", &synth::FunkyTownSong}, {"CountryRoad", &synth::CountryRoadSong}, {"NightRun", &synth::NightRunSong},
};

// A pattern has at most 16 steps to the bar. An empty one passes, so a section may leave an
// instrument out.
void ExpectPattern(std::string_view pattern, std::string_view allowed, const std::string& what) {
  EXPECT_LE(pattern.size(), 16u) << what << ": more than one bar";
  for (char c : pattern) EXPECT_NE(allowed.find(c), std::string_view::npos) << what << ": '" << c << "' in " << pattern;
}

void ExpectDrums(const synth::DrumBar& bar, const std::string& what) {
  ExpectPattern(bar.kick, "xo.", what + " kick");
  ExpectPattern(bar.snare, "xo.", what + " snare");
  ExpectPattern(bar.hat, "xo.", what + " hat");
  ExpectPattern(bar.openHat, "xo.", what + " open hat");
  // Toms use their own letters, h, m and l, in place of the x and o of the other drums.
  ExpectPattern(bar.tom, "hml.", what + " tom");
}

// Melody tokens, '|' bar marks left out.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::string token;
  // The added space ends the last token; without it, a melody not ending in a space would lose its
  // final note.
  for (char c : std::string(text) + " ") {
    if (c != ' ') {
      token += c;
    } else if (!token.empty()) {
      // A bar mark is dropped only when it stands alone between spaces. In "C4|" it stays part of
      // the token, which then fails as a note.
      if (token != "|") tokens.push_back(token);
      token.clear();
    }
  }
  return tokens;
}

}  // namespace

TEST(Songs, EveryPatternChordAndNoteIsWellFormed) {
  for (const NamedSong& named : kSongs) {
    const synth::Song song = named.song();
    // ASSERT leaves the whole test, so songs after an empty one are not looked at; the EXPECT
    // checks below carry on and report further faults in the same run.
    ASSERT_FALSE(song.sections.empty()) << named.name;
    for (std::size_t s = 0; s < song.sections.size(); ++s) {
      const synth::Section& section = song.sections[s];
      const std::string what = std::string(named.name) + " section " + std::to_string(s);
      EXPECT_GT(section.bars, 0) << what;
      ASSERT_FALSE(section.chords.empty()) << what;
      for (std::string_view chord : section.chords)
        EXPECT_TRUE(synth::ParseChord(chord)) << what << ": chord " << chord;
      ExpectDrums(section.drums, what);
      ExpectDrums(section.fill, what + " fill");
      ExpectPattern(section.bass, "R3578-.", what + " bass");
      ExpectPattern(section.comp, "x-.", what + " comp");
      ExpectPattern(section.arp, "01234567.", what + " arp");
      // Eight tokens make a bar, one for each eighth note, with holds and rests taking a place as
      // well.
      const std::vector<std::string> tokens = Tokens(section.melody);
      // A melody that is not whole bars would drift against the chords as it cycles.
      EXPECT_EQ(tokens.size() % 8, 0u) << what << ": " << tokens.size() << " eighth notes";
      for (const std::string& token : tokens) {
        EXPECT_TRUE(token == "-" || token == "." || synth::ParseNote(token)) << what << ": note " << token;
      }
      // A section without a melody is allowed: zero tokens pass the whole-bar check, but front()
      // on an empty vector would be undefined.
      if (!tokens.empty()) {
        EXPECT_NE(tokens.front(), "-") << what << ": a melody cannot start by holding";
      }
    }
  }
}

TEST(Songs, EachLoopsForThirtyToSixtySecondsAtItsOwnTempo) {
  std::vector<double> tempos;
  for (const NamedSong& named : kSongs) {
    const synth::Song song = named.song();
    const synth::Sequencer sequencer(song, 1);
    // Bars times seconds per bar gives one full pass, so changing a song's tempo or its number of
    // bars can push it out of the range.
    const double seconds = sequencer.TotalBars() * sequencer.BarSeconds();
    EXPECT_GE(seconds, 30.0) << named.name;
    EXPECT_LE(seconds, 60.0) << named.name;
    // Each tempo is compared with the earlier ones before it is added, which covers every pair
    // once.
    for (double other : tempos) EXPECT_NE(song.bpm, other) << named.name << " shares its tempo";
    tempos.push_back(song.bpm);
  }
}
