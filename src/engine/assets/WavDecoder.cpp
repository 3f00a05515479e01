#include "engine/assets/WavDecoder.h"

#include <cstring>
#include <string_view>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxRate = 384000;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct WavFormat {
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

// The "fmt " chunk: the sample layout. Checked here so that the data chunk can be read blindly.
bool ReadFormat(std::span<const std::uint8_t> chunk, WavFormat& f, std::string& error) {
  if (chunk.size() < 16) {
    error = "its format chunk is too short";
    return false;
  }
  const std::uint8_t* p = chunk.data();
  f.format = ReadU16(p);
  f.channels = ReadU16(p + 2);
  f.rate = ReadU32(p + 4);
  f.blockAlign = ReadU16(p + 12);
  f.bits = ReadU16(p + 14);
  // WAVE_FORMAT_EXTENSIBLE carries the real format in the first two bytes of its sub-format GUID.
  if (f.format == kFormatExtensible && chunk.size() >= 26) f.format = ReadU16(p + 24);
  if (f.format != kFormatPcm) {
    error = "format " + std::to_string(f.format) + " is not plain PCM";
    return false;
  }
  if (f.bits != 16) {
    error = std::to_string(f.bits) + "-bit samples are not supported (16-bit only)";
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = std::to_string(f.channels) + " channels are not supported (mono or stereo only)";
    return false;
  }
  if (f.rate == 0 || f.rate > kMaxRate) {
    error = "sample rate " + std::to_string(f.rate) + " is out of range";
    return false;
  }
  if (f.blockAlign != f.channels * 2) {
    error = "block size " + std::to_string(f.blockAlign) + " does not match its channels";
    return false;
  }
  return true;
}

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, AudioClip& clip, std::string& error) {
  if (bytes.size() < 12) {
    error = "the file is too short for a RIFF header";
    return false;
  }
  if (!IsTag(bytes.data(), "RIFF") || !IsTag(bytes.data() + 8, "WAVE")) {
    error = "it is not a RIFF/WAVE file";
    return false;
  }
  // Walk the chunks of the file as it is: the RIFF size in the header is not trusted.
  WavFormat format;
  bool haveFormat = false;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  size_t pos = 12;
  while (!haveData && pos + 8 <= bytes.size()) {
    const std::uint8_t* header = bytes.data() + pos;
    const std::uint32_t size = ReadU32(header + 4);
    pos += 8;
    if (size > bytes.size() - pos) {
      error = "its '" + std::string(reinterpret_cast<const char*>(header), 4) + "' chunk runs past the end of the file";
      return false;
    }
    const auto chunk = bytes.subspan(pos, size);
    if (IsTag(header, "fmt ")) {
      if (!ReadFormat(chunk, format, error)) return false;
      haveFormat = true;
    } else if (IsTag(header, "data")) {
      if (!haveFormat) {
        error = "its data chunk comes before the format chunk";
        return false;
      }
      data = chunk;
      haveData = true;
    }
    pos += size + (size & 1u);  // chunks are padded to an even size
  }
  if (!haveFormat) {
    error = "it has no format chunk";
    return false;
  }
  if (!haveData) {
    error = "it has no data chunk";
    return false;
  }
  // A trailing partial frame is dropped. An empty data chunk is a well-formed silent file of
  // length 0; whether that is of use is the caller's to say.
  const size_t frames = data.size() / format.blockAlign;
  clip.frequency = static_cast<int>(format.rate);
  clip.channels = format.channels;
  clip.samples.resize(frames * format.channels);
  for (size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = static_cast<std::int16_t>(ReadU16(data.data() + i * 2));
  clip.length = static_cast<float>(static_cast<double>(frames) / format.rate);
  return true;
}

}  // namespace engine
