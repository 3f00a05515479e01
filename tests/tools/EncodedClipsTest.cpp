// The build encodes every generated clip as Ogg Vorbis for the installed game; each one must last
// as long as the clip it was made from, or the voice lines and the timelines that wait on them
// would run differently installed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/OggDecoder.h"
#include "engine/assets/WavDecoder.h"
#include "support/OggFiles.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(EncodedClips, EveryGeneratedClipKeepsItsLengthRateAndChannels) {
  const fs::path audio = fs::path(BUSGAME_BUILD_GENERATED_DIR) / "audio";
  std::error_code ec;
  if (!testing_support::HaveOggEncoder() || !fs::is_directory(audio, ec)) GTEST_SKIP() << "this build encodes no clips";
  int compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(audio)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    fs::path ogg = entry.path();
    ogg.replace_extension(".ogg");
    ASSERT_TRUE(fs::is_regular_file(ogg, ec)) << "no encoded form";
    engine::AudioClip source, encoded;
    std::string error;
    ASSERT_TRUE(engine::DecodeWav(Read(entry.path()), source, error)) << error;
    ASSERT_TRUE(engine::ReadOggVorbis(Read(ogg), encoded, error)) << error;
    EXPECT_NEAR(encoded.length, source.length, 0.002);
    EXPECT_EQ(encoded.frequency, source.frequency);
    EXPECT_EQ(encoded.channels, source.channels);
    ++compared;
  }
  EXPECT_GT(compared, 0) << "the build made no clips";
}
