#pragma once
// Builds .wav files byte by byte for the decoder and asset tests, so each broken case is the
// valid file with one thing changed.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct WavSpec {
  std::uint16_t format = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::uint32_t frames = 0;
  bool listChunkFirst = false;  // an odd-sized chunk before the format, to walk past
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));  // a loop: GCC 12 misreads insert here
}

// Sample i of every channel is (i * 7 - 300) plus the channel number, so order and sign show.
inline std::int16_t SampleValue(std::uint32_t frame, std::uint16_t channel) {
  return static_cast<std::int16_t>(static_cast<int>(frame) * 7 - 300 + channel);
}

inline std::vector<std::uint8_t> MakeWav(const WavSpec& s) {
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, 0);  // filled in below
  PutTag(out, "WAVE");
  if (s.listChunkFirst) {
    PutTag(out, "LIST");
    PutU32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
  }
  const std::uint16_t bytesPerSample = static_cast<std::uint16_t>(s.bits / 8);
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, s.format);
  PutU16(out, s.channels);
  PutU32(out, s.rate);
  PutU32(out, s.rate * s.channels * bytesPerSample);
  PutU16(out, static_cast<std::uint16_t>(s.channels * bytesPerSample));
  PutU16(out, s.bits);
  PutTag(out, "data");
  PutU32(out, s.frames * s.channels * bytesPerSample);
  for (std::uint32_t f = 0; f < s.frames; ++f)
    for (std::uint16_t c = 0; c < s.channels; ++c) {
      if (bytesPerSample == 2)
        PutU16(out, static_cast<std::uint16_t>(SampleValue(f, c)));
      else
        out.push_back(static_cast<std::uint8_t>(f & 0xFF));
    }
  const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>((riffSize >> (8 * i)) & 0xFF);
  return out;
}

// Offset of a chunk's four-letter tag in a file made by MakeWav.
inline size_t TagOffset(const std::vector<std::uint8_t>& bytes, const std::string& tag) {
  for (size_t i = 12; i + 4 <= bytes.size(); ++i)
    if (std::string(bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i) + 4) == tag) return i;
  return std::string::npos;
}

}  // namespace testing_support
