/*
 * Opens an Ogg Vorbis file held in memory just long enough to read its rate, channel count and
 * frame count, then closes the decoder and copies the still-compressed bytes into the clip.
 */
#include "engine/assets/OggDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <climits>

namespace engine {

bool ReadOggVorbis(std::span<const std::uint8_t> bytes, AudioClip& clip, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = "it is not an Ogg Vorbis file";
    return false;
  }
  int code = 0;
  // Opening reads the headers only; the length comes from the last page's sample position.
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
  if (vorbis == nullptr) {
    error = "it is not a readable Ogg Vorbis file (error " + std::to_string(code) + ")";
    return false;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis);
  stb_vorbis_close(vorbis);
  if (info.sample_rate == 0 || info.channels <= 0) {
    error = "its stream has no sample rate or no channels";
    return false;
  }
  // The clip is first written here, after the last failure return, so a refused file leaves it as
  // it was.
  clip.frequency = static_cast<int>(info.sample_rate);
  clip.channels = info.channels;
  clip.samples.clear();
  clip.encoded.assign(bytes.begin(), bytes.end());
  // Divided as doubles, then narrowed: 66150 frames at 44100 Hz give 1.5 seconds.
  clip.length = static_cast<float>(static_cast<double>(frames) / info.sample_rate);
  return true;
}

}  // namespace engine
