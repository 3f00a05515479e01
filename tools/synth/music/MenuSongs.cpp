// The two calm tracks: the main menu's and the slow driving one.

#include "synth/music/Songs.h"

namespace synth {

// A step lasts 15 / 96 = 0.156 s and a bar 2.5 s, so the 16 bars loop after 40 s. No section sets
// an arp pattern, so that bus stays silent.
Song MainMenuSong() {
  Song song;
  song.bpm = 96.0;
  song.chordSound = ChordSound::Piano;
  song.leadSound = LeadSound::Bell;
  song.bassSound = BassSound::Round;
  song.mix = Mix{0.55f, 0.7f, 0.55f, 0.3f, 0.45f};
  song.room = 0.6;
  song.echoBeats = 0.75;

  Section verse;
  verse.bars = 8;
  verse.chords = {"C", "Am", "F", "G"};
  verse.drums = DrumBar{"x.........x.....", "....o.......o...", "o.o.o.o.o.o.o.o.", "", ""};
  verse.bass = "R-----R-5-----R-";
  // Chords start on steps 0, 6 and 10 and are held for 6, 4 and 6 steps, which fills the bar.
  verse.comp = "x-----x---x-----";
  verse.melody =
      "E5 - G5 - C6 - B5 G5 | A5 - - - E5 - . . | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - . . | "
      "E5 - G5 - C6 - D6 E6 | C6 - - - A5 - G5 - | F5 - A5 - G5 - F5 D5 | D5 - - - - - . .";

  Section chorus;
  chorus.bars = 8;
  chorus.chords = {"Dm", "G", "Em", "Am", "F", "G", "F", "G"};
  chorus.drums = DrumBar{"x.....x...x.....", "....x.......x...", "x.o.x.o.x.o.x.o.", "..............o.", ""};
  // The snare stops after step 4, leaving the end of the bar to the toms on steps 10, 12 and 14.
  chorus.fill = DrumBar{"x.....x...x.....", "....x...........", "x.o.x.o.x.......", "", "..........h.m.l."};
  chorus.bass = "R-----R-5---8-5-";
  chorus.comp = "x---x---x---x-x-";
  chorus.melody =
      "F5 - E5 D5 A5 - - - | G5 - F5 E5 D5 - - - | E5 - D5 C5 B4 - G5 - | A5 - - - C6 - B5 A5 | "
      "A5 - C6 - F6 - E6 - | D6 - - - B5 - G5 - | A5 - G5 - F5 - E5 - | D5 - - - G5 - - .";

  song.sections = {verse, chorus};
  return song;
}

Song ChillDriveSong() {
  Song song;
  song.bpm = 84.0;
  // Odd steps fall about 29 ms late, such as the kick on step 7.
  song.swing = 0.16;
  song.chordSound = ChordSound::Piano;
  song.leadSound = LeadSound::Flute;
  song.arpSound = LeadSound::Bell;
  song.bassSound = BassSound::Round;
  song.mix = Mix{0.6f, 0.75f, 0.5f, 0.22f, 0.45f};
  song.room = 0.7;
  // Six sixteenths, about 1.07 s at this tempo.
  song.echoBeats = 1.5;

  Section first;
  first.bars = 8;
  // Neither section sets a comp pattern, so each of these chords is struck once and held for its
  // bar.
  first.chords = {"Fmaj7", "Em7", "Dm7", "Cmaj7"};
  first.drums = DrumBar{"x......x..x.....", "....x.......x...", "x.o.x.o.x.o.x.o.", "", ""};
  first.bass = "R-----R.5-----..";
  first.melody =
      "A5 - - - G5 - E5 - | G5 - - - - - . . | F5 - E5 - D5 - A4 - | E5 - - - - - . . | "
      "C6 - - - A5 - G5 - | B5 - - - G5 - - - | A5 - G5 - F5 - D5 - | E5 - - - . . . .";

  Section second;
  second.bars = 8;
  second.chords = {"Bbmaj7", "Am7", "Gm7", "C7"};
  second.drums = DrumBar{"x......x..x.....", "....x.......x...", "x.o.x.o.x.o.x.oo", "..............o.", ""};
  second.fill = DrumBar{"x......x........", "....x.......x.o.", "x.o.x.o.x.o.....", "", "..........m...l."};
  // '3' takes the chord's own third: 4 semitones for Bbmaj7 and C7, 3 for Am7 and Gm7.
  second.bass = "R-----R.5---3-..";
  // Bell notes ring 0.9 s past their gate, so these notes, two steps or 0.36 s apart, overlap.
  second.arp = "0.2.1.3.0.2.1.3.";
  second.melody = "D5 - F5 - A5 - - - | G5 - E5 - C5 - - - | Bb4 - D5 - F5 - A5 - | G5 - - - E5 - . .";

  song.sections = {first, second};
  return song;
}

}  // namespace synth
