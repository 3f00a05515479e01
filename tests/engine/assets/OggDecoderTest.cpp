/*
 * Checks the Ogg Vorbis reader against .wav data encoded during the test. ReadOggVorbis fills in
 * rate, channels and length and keeps the encoded bytes, leaving samples empty; when it refuses,
 * it returns false with an error text and the clip unchanged. The encoder may be absent, so the
 * first test skips without it and the second drops the one case that needs it.
 */
#include "engine/assets/OggDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/WavBytes.h"
#include "support/OggFiles.h"

using namespace engine;
using testing_support::WavSpec;

TEST(OggDecoder, ReadsRateChannelsAndTheExactLengthWithoutDecoding) {
  if (!testing_support::HaveOggEncoder()) GTEST_SKIP() << "the build found no oggenc";
  // 12345 and 7 frames don't fill whole Vorbis blocks, so a length counted in blocks would come
  // out too long.
  const WavSpec cases[] = {{1, 1, 22050, 16, 22050, false},
                           {1, 2, 44100, 16, 11025, false},
                           {1, 1, 22050, 16, 12345, false},
                           {1, 1, 16000, 16, 7, false}};
  for (const WavSpec& spec : cases) {
    SCOPED_TRACE(std::to_string(spec.frames) + " frames, " + std::to_string(spec.channels) + " channels at " +
                 std::to_string(spec.rate));
    const std::vector<std::uint8_t> ogg = testing_support::EncodeOgg(testing_support::MakeWav(spec));
    ASSERT_FALSE(ogg.empty());
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(ReadOggVorbis(ogg, clip, error)) << error;
    EXPECT_EQ(clip.frequency, static_cast<int>(spec.rate));
    EXPECT_EQ(clip.channels, spec.channels);
    // The same float a .wav of these frames gives: timelines that wait on a clip stay as they were.
    EXPECT_EQ(clip.length, static_cast<float>(static_cast<double>(spec.frames) / spec.rate));
    EXPECT_TRUE(clip.samples.empty()) << "decoding waits for the backend";
    EXPECT_EQ(clip.encoded, ogg);
  }
}

TEST(OggDecoder, RefusesBytesThatAreNotOggVorbisAndLeavesTheClipAlone) {
  std::vector<std::uint8_t> ogg = testing_support::EncodeOgg(testing_support::MakeWav({1, 1, 22050, 16, 2205, false}));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The text case opens with OggS, the four letters that start a real Ogg page, so matching those
  // alone must not be enough.
  std::vector<Case> cases = {{"nothing", {}},
                             {"a .wav file", testing_support::MakeWav({1, 1, 22050, 16, 2205, false})},
                             {"text", {'O', 'g', 'g', 'S', ' ', 'n', 'o', 't'}}};
  // The size check keeps begin() + 40 within the vector when encoding gave little or nothing.
  if (ogg.size() > 40) cases.push_back({"the first page of an Ogg file cut short", {ogg.begin(), ogg.begin() + 40}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClip clip;
    // A value no reader would produce from these bytes, so a partial write to the clip would show.
    clip.length = 7.0f;
    std::string error;
    EXPECT_FALSE(ReadOggVorbis(c.bytes, clip, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(clip.length, 7.0f);
    EXPECT_TRUE(clip.encoded.empty());
  }
}
