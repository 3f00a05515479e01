/*
 * Feeds DecodeWav with in-memory files from MakeWav, both valid ones and copies with one part
 * spoiled. An accepted file must give interleaved signed samples and a length of frames divided by
 * rate; a refused one must give a fitting error and leave the clip as it was. The spoiled copies
 * are patched in place at offsets found by TagOffset.
 */
#include "engine/assets/WavDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/WavBytes.h"

using namespace engine;
using testing_support::MakeWav;
using testing_support::WavSpec;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Overwrites four letters in place without a terminator, so the file keeps its size and later
// offsets stay valid. The caller must see to it that at + 4 fits in the buffer.
void SetTag(Bytes& b, size_t at, const char* tag) { std::copy(tag, tag + 4, b.begin() + static_cast<long>(at)); }
// Writes little-endian, as RIFF sizes are stored: 1000000 becomes 40 42 0F 00 in hex. A chunk's
// size sits four bytes after its tag, hence the data + 4 in the callers.
void SetU32(Bytes& b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
}  // namespace

TEST(WavDecoder, ReadsPlayableFilesAndComputesTheirLength) {
  struct Case {
    const char* name;
    WavSpec spec;
    float length;
  };
  // Lengths follow from frames over rate, as in 2000 / 8000 = 0.25. In the odd-sized case the
  // chunk declares 3 bytes but takes up 4, so a reader that ignores the pad byte would miss the
  // format tag.
  const Case cases[] = {
      {"mono 22050 Hz", WavSpec{1, 1, 22050, 16, 11025, false}, 0.5f},
      {"stereo 44100 Hz", WavSpec{1, 2, 44100, 16, 44100, false}, 1.0f},
      {"an odd-sized chunk before the format", WavSpec{1, 1, 8000, 16, 2000, true}, 0.25f},
      {"no samples at all", WavSpec{1, 2, 8000, 16, 0, false}, 0.0f},
  };
  for (const Case& c : cases) {
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(DecodeWav(MakeWav(c.spec), clip, error)) << c.name << ": " << error;
    EXPECT_FLOAT_EQ(clip.length, c.length) << c.name;
    EXPECT_EQ(clip.frequency, static_cast<int>(c.spec.rate)) << c.name;
    EXPECT_EQ(clip.channels, c.spec.channels) << c.name;
    ASSERT_EQ(clip.samples.size(), static_cast<size_t>(c.spec.frames) * c.spec.channels) << c.name;
    // front() and back() are undefined on an empty vector, so the case without samples ends here.
    if (c.spec.frames == 0) continue;
    // Interleaved, little-endian, signed: the last frame's last channel lands at the end.
    const std::uint32_t last = c.spec.frames - 1;
    // The first sample is -300, so reading it as unsigned would show.
    EXPECT_EQ(clip.samples.front(), testing_support::SampleValue(0, 0)) << c.name;
    EXPECT_EQ(clip.samples.back(), testing_support::SampleValue(last, c.spec.channels - 1)) << c.name;
  }
}

TEST(WavDecoder, RefusesBrokenOrUnsupportedFilesWithAReason) {
  const Bytes valid = MakeWav(WavSpec{1, 1, 22050, 16, 100, false});
  const size_t data = testing_support::TagOffset(valid, "data");
  const size_t fmt = testing_support::TagOffset(valid, "fmt ");
  struct Case {
    const char* name;
    // Bytes are made when the case runs, and the patching cases work on a copy, so valid stays
    // intact for the others.
    std::function<Bytes()> bytes;
    const char* reason;  // a word the error must contain
  };
  const Case cases[] = {
      {"empty file", [] { return Bytes{}; }, "too short"},
      {"truncated header", [&] { return Bytes(valid.begin(), valid.begin() + 10); }, "too short"},
      {"cut inside the format chunk", [&] { return Bytes(valid.begin(), valid.begin() + static_cast<long>(fmt) + 12); },
       "past the end"},
      {"data chunk larger than the file",
       [&] {
         Bytes b = valid;
         SetU32(b, data + 4, 1000000);
         return b;
       },
       "past the end"},
      {"data chunk size near 4 GiB",
       [&] {
         Bytes b = valid;
         // The samples start at byte 44, and 0xFFFFFFF0 + 44 wraps to 28 in 32 bits. An end
         // computed that way would seem to lie inside the 244-byte file.
         SetU32(b, data + 4, 0xFFFFFFF0u);
         return b;
       },
       "past the end"},
      {"not RIFF",
       [&] {
         Bytes b = valid;
         SetTag(b, 0, "RIFX");
         return b;
       },
       "not a RIFF"},
      {"RIFF but not WAVE",
       [&] {
         Bytes b = valid;
         SetTag(b, 8, "AVI ");
         return b;
       },
       "not a RIFF"},
      {"8-bit samples",
       [] {
         return MakeWav(WavSpec{1, 1, 22050, 8, 100, false});
       },
       "8-bit"},
      {"float samples",
       [] {
         return MakeWav(WavSpec{3, 1, 22050, 16, 100, false});
       },
       "not plain PCM"},
      {"six channels",
       [] {
         return MakeWav(WavSpec{1, 6, 22050, 16, 100, false});
       },
       "channels"},
      {"zero sample rate",
       [] {
         return MakeWav(WavSpec{1, 1, 0, 16, 100, false});
       },
       "sample rate"},
      {"no data chunk", [&] { return Bytes(valid.begin(), valid.begin() + static_cast<long>(data)); }, "no data"},
      {"no format chunk",
       [&] {
         Bytes b = valid;
         // The renamed chunk keeps its size, so the walk can still step over it and reach the
         // data.
         SetTag(b, fmt, "junk");
         return b;
       },
       "format chunk"},
  };
  for (const Case& c : cases) {
    AudioClip clip;
    clip.length = 42.0f;
    std::string error;
    EXPECT_FALSE(DecodeWav(c.bytes(), clip, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(clip.length, 42.0f) << c.name << ": a refused file leaves the clip alone";
    EXPECT_TRUE(clip.samples.empty()) << c.name;
  }
}

// Ten stereo frames take 40 bytes; with 38 left, 38 / 4 gives 9 whole frames, so 18 samples and 9
// / 1000 = 0.009 s.
TEST(WavDecoder, DropsATrailingPartialFrame) {
  Bytes b = MakeWav(WavSpec{1, 2, 1000, 16, 10, false});
  const size_t data = testing_support::TagOffset(b, "data");
  SetU32(b, data + 4, 10 * 4 - 2);  // the last frame loses its right channel
  // The buffer must shrink with the declared size, so that the data chunk still ends exactly at
  // the end of the file.
  b.resize(b.size() - 2);
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(DecodeWav(b, clip, error)) << error;
  EXPECT_EQ(clip.samples.size(), 18u);
  EXPECT_FLOAT_EQ(clip.length, 0.009f);
}
