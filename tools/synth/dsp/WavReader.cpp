/*
 * Loads the whole file into memory and walks its RIFF chunks until it meets the sample data. The
 * format chunk has to come before the data chunk, because its fields decide how the data is
 * checked and stepped through. The samples are replaced only once the format has been accepted,
 * but the sample rate may already have changed when the read fails.
 */
#include "synth/dsp/WavReader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {

namespace {

// Little-endian, built byte by byte so that the host's byte order does not matter. The caller
// checks that the four bytes exist.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

bool ReadWav(const std::string& path, Signal& samples, int& sampleRate, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) {
    error = path + " is not a RIFF/WAVE file";
    return false;
  }
  std::uint16_t channels = 0;
  std::uint16_t bits = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    // Comparing with the bytes left, rather than adding size to body, cannot overflow; the loop
    // condition keeps the subtraction from going below zero.
    if (size > b.size() - body) break;  // cut short: the data chunk, if any, is not whole
    if (TagAt(b, at, "fmt ") && size >= 16) {
      channels = U16(b, body + 2);
      sampleRate = static_cast<int>(U32(b, body + 4));
      bits = U16(b, body + 14);
    } else if (TagAt(b, at, "data")) {
      // Zero channels means that no usable format chunk has come before the data.
      if (channels == 0 || bits != 16 || U16(b, 20) != 1) {
        error = path + " is not 16-bit PCM";
        return false;
      }
      const std::size_t frameBytes = 2u * channels;
      samples.clear();
      // Steps by whole frames and reads the first two bytes of each: stereo advances 4 bytes at a
      // time, and an incomplete last frame is dropped.
      for (std::size_t f = body; f + frameBytes <= body + size; f += frameBytes) {
        // The signed cast restores negative values: 0x8000 becomes -32768 and so -1.0.
        samples.push_back(static_cast<float>(static_cast<std::int16_t>(U16(b, f))) / 32768.0f);
      }
      return true;
    }
    // RIFF pads chunks to an even length, so a 5-byte body is followed by one extra byte.
    at = body + size + (size & 1u);
  }
  error = path + " has no whole data chunk";
  return false;
}

}  // namespace synth
