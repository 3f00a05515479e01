/*
 * Checks the WAV writer from three sides: raw header bytes, the engine's own decoder, and the
 * synth's reader. The first two tests stay in memory, passing the output of EncodeWav straight to
 * DecodeWav. The last two go through WriteWav inside a temporary folder, once with success and
 * once with a failure that has to be explained in the error text.
 */
#include "synth/dsp/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/WavDecoder.h"
#include "support/TestEngine.h"
#include "synth/dsp/WavReader.h"

namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Assembles a little-endian value. The top byte is cast before shifting because a byte of 128 or
  // more, promoted to int, would run into the sign bit.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

TEST(WavWriter, HeaderSizesRateAndChannelsReadBackThroughTheEngineDecoder) {
  struct Case {
    std::size_t samples;
    int rate;
  };
  for (const Case& c : {Case{0, 22050}, Case{1, 22050}, Case{22050, 22050}, Case{333, 44100}}) {
    SCOPED_TRACE(std::to_string(c.samples) + " samples at " + std::to_string(c.rate));
    const std::vector<std::uint8_t> bytes = synth::EncodeWav(synth::Signal(c.samples, 0.25f), c.rate);
    // The header takes 44 bytes and each mono sample two, so no samples give 44 bytes and 333 give
    // 710. This is an ASSERT because U32At indexes without a bounds check.
    ASSERT_EQ(bytes.size(), 44 + 2 * c.samples);
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8) << "RIFF size";
    EXPECT_EQ(U32At(bytes, 28), static_cast<std::uint32_t>(c.rate) * 2) << "bytes per second";
    EXPECT_EQ(U32At(bytes, 40), 2 * c.samples) << "data size";

    engine::AudioClip clip;
    std::string error;
    ASSERT_TRUE(engine::DecodeWav(bytes, clip, error)) << error;
    EXPECT_EQ(clip.frequency, c.rate);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.samples.size(), c.samples);
    EXPECT_FLOAT_EQ(clip.length, static_cast<float>(c.samples) / static_cast<float>(c.rate));
  }
}

TEST(WavWriter, SamplesAreRoundedToSixteenBitsAndClampedToFullScale) {
  // The scale is 32767 on both sides: 0.5 becomes 16383.5 and rounds to 16384, while -1 becomes
  // -32767, not -32768. The last two values sit on either side of half a step.
  const synth::Signal signal = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, 1.0f / 32767.0f, 0.4f / 32767.0f};
  const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 1, 0};
  engine::AudioClip clip;
  std::string error;
  ASSERT_TRUE(engine::DecodeWav(synth::EncodeWav(signal), clip, error)) << error;
  EXPECT_EQ(clip.samples, expected);
}

TEST(WavWriter, WritesTheFileWholeUnderItsNameAndLeavesNoTemporaryBehind) {
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/Clip.wav";
  std::string error;
  const synth::Signal signal = {0.1f, -0.2f, 0.3f};
  ASSERT_TRUE(synth::WriteWav(path, signal, error)) << error;
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, synth::EncodeWav(signal));
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));

  synth::Signal back;
  int rate = 0;
  ASSERT_TRUE(synth::ReadWav(path, back, rate, error)) << error;
  EXPECT_EQ(rate, synth::kSampleRate);
  ASSERT_EQ(back.size(), signal.size());
  // Rounding to 16 bits loses a little of each sample, so the comparison allows one step instead
  // of asking for equality.
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], signal[i], 1.0 / 32768.0) << i;
}

TEST(WavWriter, ReportsAFolderItCannotWriteInto) {
  testing_support::TempFolder folder;
  std::string error;
  EXPECT_FALSE(synth::WriteWav(folder.path() + "/no/such/folder/Clip.wav", {0.0f}, error));
  EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}
