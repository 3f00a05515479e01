#pragma once
// Writes clips as RIFF/WAVE files of 16-bit PCM, mono: the format the engine's clip loader
// reads. Samples are clamped to -1..1 and rounded to the nearest step (no dither, so a clip's
// bytes depend only on its recipe).

#include <cstdint>
#include <string>
#include <vector>

#include "synth/dsp/Signal.h"

namespace synth {

// The bytes of a complete .wav file holding `signal` at `sampleRate` Hz.
std::vector<std::uint8_t> EncodeWav(const Signal& signal, int sampleRate = kSampleRate);

// Writes the file through a temporary name and a rename, so an interrupted build never leaves
// half a file behind under the real name. False with `error` set when it cannot.
bool WriteWav(const std::string& path, const Signal& signal, std::string& error, int sampleRate = kSampleRate);

}  // namespace synth
