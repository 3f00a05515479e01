#pragma once
// The game's six music tracks, each a loop of 40-50 s: a calm one for the menus and five for
// driving, in different keys, tempos and moods so the radio has something to change.

#include "synth/music/Song.h"

namespace synth {

Song MainMenuSong();    // C major, 96 bpm: electric piano, bells, light drums; welcoming
Song ChillDriveSong();  // chords of sevenths, 84 bpm, swung: lazy late-afternoon drive

Song OpenRoadSong();     // A minor, 124 bpm: strummed guitar, saw lead, driving bass; the main drive
Song FunkyTownSong();    // E minor, 104 bpm: piano stabs, syncopated bass; city traffic
Song CountryRoadSong();  // G major, 138 bpm, shuffled: boom-chick guitar, banjo-like lead
Song NightRunSong();     // D minor, 128 bpm: four-on-the-floor, arpeggios, brass lead; tense

}  // namespace synth
