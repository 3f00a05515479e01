/*
 * Builds the complete file image in memory, then puts it on disk in one go. The encoder writes a
 * fixed header followed by the samples, all little-endian through the same small helpers, so the
 * result does not depend on the host's byte order. The writer fills a temporary file beside the
 * target and renames it only after the write and flush have succeeded.
 */
#include "synth/dsp/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace synth {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header; it must match what
// EncodeWav writes before the samples.
constexpr std::uint32_t kHeaderBytes = 44;

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFFu);
  PutU16(out, value >> 16);
}

// The array type accepts only four-letter literals, five characters with the closing zero, which
// is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::int16_t ToPcm(float sample) {
  // Clamping comes before the scaling so that loud samples flatten instead of wrapping round. Full
  // scale maps to 32767 and -32767; -32768 is not produced.
  const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Signal& signal, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(signal.size() * sizeof(std::int16_t));
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const std::uint32_t blockAlign = kChannels * kBitsPerSample / 8;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 100 samples make 200 data bytes
  // and a value of 236.
  PutU32(out, kHeaderBytes - 8 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kPcmFormat);
  PutU16(out, kChannels);
  PutU32(out, rate);
  PutU32(out, rate * blockAlign);  // bytes per second
  PutU16(out, blockAlign);
  PutU16(out, kBitsPerSample);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : signal) PutU16(out, static_cast<std::uint16_t>(ToPcm(s)));
  return out;
}

bool WriteWav(const std::string& path, const Signal& signal, std::string& error, int sampleRate) {
  const std::vector<std::uint8_t> bytes = EncodeWav(signal, sampleRate);
  const std::string temporary = path + ".part";
  {
    // The inner block closes the file before the rename, which some platforms refuse on an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The flush brings out errors of buffered writes while the real file is still untouched.
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
        !out.flush()) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    error = "cannot rename " + temporary + " to " + path;
    return false;
  }
  return true;
}

}  // namespace synth
