// The four livelier driving tracks.

#include "synth/music/Songs.h"

namespace synth {

// The Song is returned by value, but its patterns are string views. They stay valid because they
// point at string literals; text built at run time would have to outlive the Song. A step lasts 15
// / 124 = 0.121 s, so the 24 bars loop after about 46.5 s.
Song OpenRoadSong() {
  Song song;
  song.bpm = 124.0;
  song.chordSound = ChordSound::Guitar;
  song.leadSound = LeadSound::Saw;
  song.arpSound = LeadSound::Square;
  song.bassSound = BassSound::Saw;
  // Filled by position: drums, bass, chords, arp, lead. Reordering the fields of Mix would
  // silently swap these levels.
  song.mix = Mix{0.8f, 0.6f, 0.7f, 0.2f, 0.4f};
  song.room = 0.45;
  // Three sixteenths, about 0.36 s at this tempo, so the first repeat of a melody note lands
  // between two eighths.
  song.echoBeats = 0.75;

  Section verse;
  verse.bars = 8;
  // Four names serve eight bars because the chord lookup wraps: the fifth bar is Am again.
  verse.chords = {"Am", "F", "C", "G"};
  verse.drums = DrumBar{"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "", ""};
  verse.bass = "R.R.R.R.R.R.5.8.";
  verse.comp = "x-.x-.x-..x-x-..";
  verse.melody =
      "A4 - C5 - E5 - D5 C5 | C5 - - - A4 - . . | G4 - C5 - E5 - G5 - | F5 - E5 - D5 - . . | "
      "A4 - C5 - E5 - A5 - | G5 - F5 - E5 - C5 - | D5 - E5 - G5 - E5 C5 | D5 - - - B4 - . .";

  Section chorus;
  chorus.bars = 8;
  chorus.chords = {"F", "G", "Am", "Am", "F", "G", "E", "E"};
  chorus.drums = DrumBar{"x.....x.x.x.....", "....x.......x...", "xoxoxoxoxoxoxoxo", "......o.......o.", ""};
  // A fill replaces the whole drum bar, not just the parts it names, so the empty open hat string
  // silences the open hats in bar 8.
  chorus.fill = DrumBar{"x.......x.......", "....x.x.x.xxxxxx", "x.x.x.x.........", "", ""};
  chorus.bass = "R.R.R.R.R.R.R.5.";
  chorus.comp = "x-.x-.x-..x-x-..";
  chorus.melody =
      "A5 - - - G5 - F5 - | G5 - - - D5 - . . | E5 - - - C5 - E5 - | A5 - - - - - . . | "
      "C6 - - - A5 - F5 - | B5 - - - G5 - D5 - | E5 - G#5 - B5 - - - | B5 - A5 - G#5 - E5 -";

  // The copy takes the verse's chords, bass and comp as they stand here; changes made to `verse`
  // after this line would not reach it.
  Section lift = verse;
  lift.drums = DrumBar{"x.....x.x.x.....", "....x.......x...", "xoxoxoxoxoxoxoxo", "..............o.", ""};
  lift.fill = DrumBar{"x.....x.x.......", "....x.......xxxx", "x.x.x.x.x.x.....", "", "........h.m.l.l."};
  // These chords have three notes, so '3' wraps to the root an octave up.
  lift.arp = "0120312031203120";
  lift.melody =
      "E5 - - - A5 - B5 C6 | A5 - - - F5 - . . | E5 - G5 - C6 - - - | B5 - A5 - G5 - D5 - | "
      "C6 - B5 - A5 - E5 - | F5 - A5 - C6 - A5 - | G5 - E5 - C5 - E5 - | D5 - - - E5 - - .";

  song.sections = {verse, chorus, lift};
  return song;
}

Song FunkyTownSong() {
  Song song;
  song.bpm = 104.0;
  // Odd steps come a tenth of a step late, about 14 ms here. The soft snare on step 15 and the
  // stab on step 13 are among them.
  song.swing = 0.1;
  song.chordSound = ChordSound::Piano;
  song.leadSound = LeadSound::Square;
  // `arpSound` keeps its default, Pluck, which is what the breakdown's arpeggio plays with.
  song.bassSound = BassSound::Saw;
  song.mix = Mix{0.8f, 0.75f, 0.55f, 0.25f, 0.38f};
  song.room = 0.4;
  song.echoBeats = 0.5;

  Section groove;
  groove.bars = 8;
  groove.chords = {"Em7", "A7"};
  groove.drums = DrumBar{"x..x......x..x..", "....x.......x..o", "xoxoxoxoxoxoxoxo", "......o.........", ""};
  // '7' follows the chord: 10 semitones above the root for Em7 and A7. The bridge uses the same
  // pattern, where Cmaj7 makes it 11.
  groove.bass = "R..R..5.R.8.7.5.";
  groove.comp = "..x...x-..x..x..";
  // 32 tokens fill four bars, so the tune plays twice in these eight.
  groove.melody = "E5 - G5 A5 . B5 - . | A5 G5 E5 - . . . . | E5 - G5 A5 . D6 B5 . | A5 - - G5 E5 - . .";

  Section bridge;
  bridge.bars = 8;
  // B7 pulls back to the Em7 that opens the next section; the D#5 in the melody's last bar is its
  // third.
  bridge.chords = {"Cmaj7", "Bm7", "Am7", "D7", "Cmaj7", "Bm7", "Am7", "B7"};
  bridge.drums = DrumBar{"x..x......x..x..", "....x.......x...", "xoxoxoxoxoxoxoxo", "..............o.", ""};
  bridge.fill = DrumBar{"x..x......x.....", "....x...x.x.xxxx", "xoxoxoxo........", "", ""};
  bridge.bass = "R..R..5.R.8.7.5.";
  bridge.comp = "x-....x-..x...x.";
  bridge.melody =
      "G5 - - - E5 - B5 - | A5 - - - F#5 - D5 - | E5 - G5 - C6 - B5 A5 | F#5 - - - D5 - . . | "
      "G5 - E5 - B5 - C6 - | D6 - B5 - A5 - F#5 - | G5 - E5 - C5 - E5 - | D#5 - - - F#5 - . .";

  // Four bars with the drums stripped back before the groove comes round again.
  Section breakdown = groove;
  // Four bars use the groove's melody once and its two chords twice, and make the fourth bar the
  // fill.
  breakdown.bars = 4;
  breakdown.drums = DrumBar{"x...............", "............x...", "x.x.x.x.x.x.x.x.", "", ""};
  breakdown.fill = DrumBar{"x.........x.....", "....x...x.x.xxxx", "x.x.x.x.........", "", ""};
  breakdown.arp = "0.1.2.3.2.1.0...";

  song.sections = {groove, bridge, breakdown};
  return song;
}

Song CountryRoadSong() {
  Song song;
  song.bpm = 138.0;
  // Heard only where a pattern hits odd steps, such as the sixteenth hats of the chorus and the
  // reprise. The verse has none, so it plays straight.
  song.swing = 0.18;
  song.chordSound = ChordSound::Guitar;
  song.leadSound = LeadSound::Pluck;
  song.bassSound = BassSound::Round;
  song.mix = Mix{0.7f, 0.8f, 0.7f, 0.25f, 0.55f};
  song.room = 0.35;
  song.echoBeats = 0.5;

  Section verse;
  verse.bars = 8;
  verse.chords = {"G", "C", "G", "D", "G", "C", "D", "G"};
  verse.drums = DrumBar{"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "", ""};
  // Root on beat one and fifth on beat three, each held four steps; the comp below strums halfway
  // between the beats.
  verse.bass = "R---....5---....";
  verse.comp = "..x-..x-..x-..x-";
  verse.melody =
      "B4 - D5 - G5 - D5 - | E5 - G5 - E5 - C5 - | D5 - B4 - G4 - B4 - | A4 - - - F#4 - A4 - | "
      "B4 - D5 - G5 - A5 - | G5 - E5 - C5 - E5 - | D5 - F#5 - A5 - F#5 - | G5 - - - . . . .";

  Section chorus;
  chorus.bars = 8;
  chorus.chords = {"Em", "C", "G", "D", "Em", "C", "D", "D"};
  chorus.drums = DrumBar{"x.......x.x.....", "....x.......x...", "xoxoxoxoxoxoxoxo", "......o.........", ""};
  chorus.fill = DrumBar{"x.......x.......", "....x...x.x.x.xx", "x.x.x.x.........", "", ""};
  chorus.bass = "R---..5.8---5...";
  chorus.comp = "x-x-x-x-x-x-x-x-";
  chorus.melody =
      "E5 - G5 - B5 - G5 - | C6 - B5 - A5 - G5 - | B5 - - - G5 - D5 - | F#5 - - - A5 - - - | "
      "G5 - F#5 - E5 - B4 - | C5 - E5 - G5 - E5 - | D5 - E5 - F#5 - A5 - | F#5 - - - D5 - . .";

  // Melody, chords, bass and comp stay the verse's; just the drums change, and a fill is added.
  Section reprise = verse;
  reprise.drums = DrumBar{"x.......x.......", "....x.......x...", "xoxoxoxoxoxoxoxo", "..............o.", ""};
  reprise.fill = DrumBar{"x.......x.......", "....x.......x...", "x.x.x.x.x.x.....", "", "............h.m."};

  song.sections = {verse, chorus, reprise};
  return song;
}

Song NightRunSong() {
  Song song;
  song.bpm = 128.0;
  song.chordSound = ChordSound::Pad;
  song.leadSound = LeadSound::Brass;
  song.arpSound = LeadSound::Square;
  song.bassSound = BassSound::Saw;
  song.mix = Mix{0.85f, 0.65f, 0.3f, 0.18f, 0.4f};
  song.room = 0.55;
  song.echoBeats = 0.75;

  Section intro;
  intro.bars = 8;
  // With no comp pattern set, each bar gets one pad chord lasting almost the whole bar.
  intro.chords = {"Dm", "Bb", "F", "C"};
  intro.drums = DrumBar{"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "", ""};
  // The notes start two steps after each kick, so the two never strike together.
  intro.bass = "..R-..R-..R-..R-";
  intro.arp = "0120012001200120";
  intro.melody = "D5 - - - - - . . | F5 - - - - - . . | A5 - - - G5 - F5 - | E5 - - - - - . .";

  Section tension;
  tension.bars = 8;
  // The A chords are major: their C#, also in the melody, leads back to the Dm that opens the next
  // section.
  tension.chords = {"Gm", "Bb", "Dm", "A", "Gm", "Bb", "A", "A"};
  tension.drums = DrumBar{"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo", "..o...o...o...o.", ""};
  tension.fill = DrumBar{"x...x...x...x...", "....x...x.x.xxxx", "xoxoxoxo........", "", ""};
  tension.bass = "R.R-..R-R.R-..R-";
  tension.arp = "0123012301230123";
  tension.melody =
      "G5 - - - A5 - Bb5 - | D6 - - - C6 - Bb5 - | A5 - - - F5 - D5 - | E5 - - - C#5 - A4 - | "
      "Bb5 - - - A5 - G5 - | F5 - - - D5 - F5 - | E5 - - - - - - - | C#5 - E5 - A5 - - -";

  Section drive = intro;
  drive.drums = DrumBar{"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo", "..o...o...o...o.", ""};
  drive.fill = DrumBar{"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxo....", "", "........h.h.m.l."};
  drive.arp = "0120312031203120";
  // 64 tokens span all eight bars, whereas the intro's 32 are played twice.
  drive.melody =
      "D5 - F5 - A5 - D6 - | C6 - Bb5 - A5 - F5 - | A5 - - - G5 - F5 - | E5 - G5 - C6 - - - | "
      "D6 - C6 - A5 - F5 - | D5 - F5 - Bb5 - A5 - | A5 - G5 - F5 - C5 - | E5 - - - - - . .";

  song.sections = {intro, tension, drive};
  return song;
}

}  // namespace synth
