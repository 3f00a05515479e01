#pragma once
// Reads RIFF/WAVE files of 16-bit PCM, mono or stereo: the format the game's voice and effect
// clips are made in. Anything else, and any file that is cut short or whose chunks run past its
// end, is refused with a reason in plain words, so the caller can warn and use a placeholder.

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/AssetTypes.h"

namespace engine {

// Fills `clip`'s frequency, channels, samples and length (frames / rate, seconds) from the bytes
// of a .wav file. Returns false with `error` set, leaving `clip` untouched, when the bytes are not
// a well-formed file of that format (an empty one decodes, with length 0). Never reads outside
// `bytes`.
bool DecodeWav(std::span<const std::uint8_t> bytes, AudioClip& clip, std::string& error);

}  // namespace engine
