#pragma once
// The six music clips, named as the sound manager names them, each its song played through the
// sequencer with a fixed seed.

#include "synth/dsp/Signal.h"

namespace synth {

Signal MainMenuMusic();
Signal GamePlayMusic();
Signal GameplayMusic2();
Signal GameplayMusic3();
Signal GameplayMusic4();
Signal GameplayMusic5();

}  // namespace synth
