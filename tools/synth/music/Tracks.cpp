/*
 * Each call builds a temporary Sequencer from a song and a seed no other clip uses, and returns
 * its render; nothing is kept here between calls.
 */
#include "synth/music/Tracks.h"

#include "synth/music/Sequencer.h"
#include "synth/music/Songs.h"

namespace synth {

Signal MainMenuMusic() { return Sequencer(MainMenuSong(), 1001).Render(); }
Signal GamePlayMusic() { return Sequencer(OpenRoadSong(), 1002).Render(); }
Signal GameplayMusic2() { return Sequencer(FunkyTownSong(), 1003).Render(); }
Signal GameplayMusic3() { return Sequencer(CountryRoadSong(), 1004).Render(); }
// Clip numbers don't follow the order in Songs.h: this song is declared second there.
Signal GameplayMusic4() { return Sequencer(ChillDriveSong(), 1005).Render(); }
Signal GameplayMusic5() { return Sequencer(NightRunSong(), 1006).Render(); }

}  // namespace synth
