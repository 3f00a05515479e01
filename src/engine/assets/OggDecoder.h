#pragma once
// Reads the header of Ogg Vorbis files, the form the game's clips are installed in. Only the
// length, rate and channel count are read here; the file's bytes are kept whole in the clip and
// decoded by the audio backend when the clip is first heard, so a headless run never decodes.

#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/AssetTypes.h"

namespace engine {

// Fills `clip`'s frequency, channels, length (frames / rate, seconds, exactly as for a .wav of
// the same samples) and `encoded` (a copy of `bytes`) from an Ogg Vorbis file; `samples` stays
// empty. Returns false with `error` set, leaving `clip` untouched, when the bytes are not a
// readable Ogg Vorbis stream.
bool ReadOggVorbis(std::span<const std::uint8_t> bytes, AudioClip& clip, std::string& error);

}  // namespace engine
