#pragma once
// Reads 16-bit PCM .wav files back into samples, for the synth's --measure mode (which also
// measures the spoken clips). Stereo files are read as their first channel.

#include <string>

#include "synth/dsp/Signal.h"

namespace synth {

// False with `error` set when the file is missing or not 16-bit PCM.
bool ReadWav(const std::string& path, Signal& samples, int& sampleRate, std::string& error);

}  // namespace synth
