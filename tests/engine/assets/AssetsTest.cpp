/*
 * Drives the asset store of a running engine with files written to a temporary folder, and checks
 * what comes back for each name. A test builds a ContentFixture, writes bytes under its content or
 * generated folder, then asks for the asset by a name without folder prefix or extension. The
 * engine is already up when the files appear, so the tests rely on the lookup happening at the Get
 * call. A name that can't be served still gives a usable object flagged as placeholder, and the
 * engine log, searched by Warnings, shows whether the failure was reported.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/WavBytes.h"
#include "engine/platform/Log.h"
#include "support/OggFiles.h"
#include "support/TestEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A 2x1 RGBA PNG: an opaque red pixel, then a half-transparent blue one.
const std::vector<std::uint8_t> kTwoPixelPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// An ofstream doesn't create folders, so the parents are made first or the open would fail. Binary
// mode keeps newline bytes inside a .wav or .png from being translated on platforms that do so.
// The stream closes on return, before the test asks for the asset.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An engine whose content and generated folders are fresh temporary ones, with a file outside
// both.
struct ContentFixture {
  // Declaration order matters here: e is initialised by calling Config(), which reads content and
  // generated, and those are built from root. Moving e up would read paths that don't exist yet.
  // Destruction runs backwards, so the engine goes before the folder object.
  testing_support::TempFolder root;
  fs::path content = fs::path(root.path()) / "content";
  fs::path generated = fs::path(root.path()) / "generated";
  testing_support::TestEngine e{Config()};

  engine::EngineConfig Config() const {
    auto config = testing_support::TestConfig("");
    config.contentDir = content.string();
    config.generatedDir = generated.string();
    return config;
  }
  // Counts only Warning lines that contain the text. Callers pass a name in single quotes to count
  // one asset's warnings, or a general phrase such as "audio clip" to prove that no clip was
  // complained about.
  int Warnings(const std::string& text) const {
    int n = 0;
    for (const auto& [level, line] : e.engine->log().history())
      n += level == LogLevel::Warning && line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace

// 24000 frames at 16000 Hz last 1.5 s, and two channels make 48000 samples, so length counts
// frames while samples counts both channels. The slash in the name is a subfolder under audio.
TEST(Assets, LoadsAClipFromContentAudioAndComputesItsLength) {
  ContentFixture f;
  WriteFile(f.content / "audio" / "voices" / "welcome.wav", testing_support::MakeWav({1, 2, 16000, 16, 24000, false}));
  auto clip = f.e->assets().GetClip("voices/welcome");
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->placeholder);
  EXPECT_EQ(clip->name, "voices/welcome");
  EXPECT_FLOAT_EQ(clip->length, 1.5f);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->samples.size(), 48000u);
  EXPECT_EQ(f.e->assets().GetClip("voices/welcome"), clip) << "loaded once, then shared";
}

TEST(Assets, MissingBrokenOrUnsafeClipsBecomeOneSecondPlaceholdersWithOneWarning) {
  ContentFixture f;
  auto truncated = testing_support::MakeWav({1, 1, 22050, 16, 1000, false});
  // Thirty bytes end inside the format chunk: its body starts at byte 20 and needs 16 bytes, but
  // only 10 are left.
  truncated.resize(30);
  WriteFile(f.content / "audio" / "broken.wav", truncated);
  WriteFile(f.content / "audio" / "eight_bit.wav", testing_support::MakeWav({1, 1, 22050, 8, 1000, false}));
  WriteFile(f.content / "audio" / "empty.wav", testing_support::MakeWav({1, 1, 22050, 16, 0, false}));
  WriteFile(f.root.path() + "/secret.wav", testing_support::MakeWav({1, 1, 22050, 16, 22050, false}));
  for (const char* name : {"missing", "broken", "eight_bit", "empty", "../secret", "/etc/passwd"}) {
    auto clip = f.e->assets().GetClip(name);
    // The second request is deliberate: the count below must still be 1, so a failed name is
    // remembered and not reported again.
    f.e->assets().GetClip(name);
    EXPECT_TRUE(clip->placeholder) << name;
    EXPECT_FLOAT_EQ(clip->length, 1.0f) << name;
    EXPECT_TRUE(clip->samples.empty()) << name;
    EXPECT_EQ(f.Warnings(std::string("'") + name + "'"), 1) << name;
  }
}

// Length tells which file was loaded: 500 frames at 1000 Hz give 0.5 s, 2000 give 2 s. The bell
// exists in both folders and the content one must win, while falling back to the generated horn
// must not log a warning.
TEST(Assets, AGeneratedClipIsFoundUnlessContentHasOneOfTheSameName) {
  ContentFixture f;
  WriteFile(f.generated / "audio" / "horn.wav", testing_support::MakeWav({1, 1, 1000, 16, 500, false}));
  WriteFile(f.generated / "audio" / "bell.wav", testing_support::MakeWav({1, 1, 1000, 16, 500, false}));
  WriteFile(f.content / "audio" / "bell.wav", testing_support::MakeWav({1, 1, 1000, 16, 2000, false}));
  EXPECT_FLOAT_EQ(f.e->assets().GetClip("horn")->length, 0.5f);
  EXPECT_FLOAT_EQ(f.e->assets().GetClip("bell")->length, 2.0f);
  EXPECT_EQ(f.Warnings("audio clip"), 0);
}

TEST(Assets, InEachFolderTheOggClipComesBeforeTheWavAndStaysEncoded) {
  if (!testing_support::HaveOggEncoder()) GTEST_SKIP() << "the build found no oggenc";
  // Each file's length names it: 0.5 s content .ogg, 1 s content .wav, 1.5 s generated .ogg,
  // 2 s generated .wav.
  struct Case {
    const char* name;
    bool contentOgg, contentWav, generatedOgg, generatedWav;
    float length;
    bool encoded;
  };
  // Each row takes away the winner of the row before. The second row is the telling one: a content
  // .wav beats a generated .ogg, so the folder is decided before the format.
  const Case cases[] = {
      {"content ogg and wav", true, true, true, true, 0.5f, true},
      {"content wav, generated ogg", false, true, true, true, 1.0f, false},
      {"generated ogg and wav", false, false, true, true, 1.5f, true},
      {"generated wav only", false, false, false, true, 2.0f, false},
  };
  const auto wav = [](std::uint32_t frames) { return testing_support::MakeWav({1, 1, 8000, 16, frames, false}); };
  ContentFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row index comes from the address of c, so the loop must bind by reference; a copy would
    // not lie inside the array. Separate names clip_0 to clip_3 keep one row's files and loaded
    // clip from answering for another in the shared fixture.
    const std::string clip = std::string("clip_") + std::to_string(&c - cases);
    if (c.contentOgg) WriteFile(f.content / "audio" / (clip + ".ogg"), testing_support::EncodeOgg(wav(4000)));
    if (c.contentWav) WriteFile(f.content / "audio" / (clip + ".wav"), wav(8000));
    if (c.generatedOgg) WriteFile(f.generated / "audio" / (clip + ".ogg"), testing_support::EncodeOgg(wav(12000)));
    if (c.generatedWav) WriteFile(f.generated / "audio" / (clip + ".wav"), wav(16000));
    const auto loaded = f.e->assets().GetClip(clip);
    EXPECT_FALSE(loaded->placeholder);
    EXPECT_FLOAT_EQ(loaded->length, c.length);
    EXPECT_EQ(!loaded->encoded.empty(), c.encoded);
    EXPECT_EQ(loaded->samples.empty(), c.encoded) << "a .wav is decoded at once, an .ogg when heard";
  }
  EXPECT_EQ(f.Warnings("audio clip"), 0);
}

// Add files the clip under its own name field, so the name must be set before the call. No file
// exists for it, yet the same object comes back and nothing is logged.
TEST(Assets, AClipAddedInCodeIsServedByName) {
  ContentFixture f;
  auto synth = std::make_shared<AudioClip>();
  synth->name = "horn";
  synth->length = 0.7f;
  f.e->assets().Add(synth);
  EXPECT_EQ(f.e->assets().GetClip("horn"), synth);
  EXPECT_EQ(f.Warnings("horn"), 0);
}

TEST(Assets, LoadsATexturePngAsRgba) {
  ContentFixture f;
  WriteFile(f.content / "textures" / "flag.png", kTwoPixelPng);
  auto texture = f.e->assets().GetTexture("flag");
  EXPECT_FALSE(texture->placeholder);
  EXPECT_EQ(texture->width, 2);
  EXPECT_EQ(texture->height, 1);
  // The second pixel keeps blue at 255 beside alpha 128, so colours are not premultiplied by
  // alpha.
  EXPECT_EQ(texture->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  auto sprite = f.e->assets().GetSprite("flag");
  EXPECT_EQ(sprite->texture, texture);
  // The image is 2 pixels wide but the rect ends in 1, so it is in fractions of the texture and
  // not in pixels.
  EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 1, 1));
}

TEST(Assets, MissingOrBrokenTexturesAreOneWhitePixel) {
  ContentFixture f;
  // Forty bytes keep the PNG signature and header chunk (8 + 25 bytes) but no whole pixel chunk.
  // The placeholder must still be 1 wide, not the 2 of the real image.
  WriteFile(f.content / "textures" / "cut.png",
            std::vector<std::uint8_t>(kTwoPixelPng.begin(), kTwoPixelPng.begin() + 40));
  for (const char* name : {"nothing_here", "cut", "../flag"}) {
    auto texture = f.e->assets().GetTexture(name);
    EXPECT_TRUE(texture->placeholder) << name;
    EXPECT_EQ(texture->width, 1) << name;
    EXPECT_EQ(texture->rgba, (std::vector<std::uint8_t>{255, 255, 255, 255})) << name;
    EXPECT_EQ(f.Warnings(std::string("'") + name + "'"), 1) << name;
  }
}

TEST(Assets, AMeshNoCodeBuiltIsAClosedUnitCube) {
  ContentFixture f;
  auto mesh = f.e->assets().GetMesh("Bus");
  EXPECT_TRUE(mesh->placeholder);
  // Six faces with four corners each give 24 vertices: corners are not shared, because each face
  // needs its own normal. Two triangles a face make 36 indices.
  ASSERT_EQ(mesh->positions.size(), 24u);
  ASSERT_EQ(mesh->indices.size(), 36u);
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec3& p = mesh->positions[i];
    EXPECT_FLOAT_EQ(glm::max(glm::abs(p.x), glm::max(glm::abs(p.y), glm::abs(p.z))), 0.5f);
    // For p = (0.5, -0.5, 0.5) on the +x face, the normal (1, 0, 0) gives 0.5; a normal pointing
    // inward would give -0.5.
    EXPECT_FLOAT_EQ(glm::dot(p, mesh->normals[i]), 0.5f) << "normals point out of their face";
  }
  // Every triangle winds counter-clockwise seen from outside: its geometric normal agrees.
  for (size_t t = 0; t < mesh->indices.size(); t += 3) {
    const glm::vec3 a = mesh->positions[mesh->indices[t]];
    const glm::vec3 b = mesh->positions[mesh->indices[t + 1]];
    const glm::vec3 c = mesh->positions[mesh->indices[t + 2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals[mesh->indices[t]]), 0.0f) << "triangle " << t / 3;
  }
  auto built = std::make_shared<Mesh>();
  built->name = "Bus";
  // The placeholder was already handed out under this name, so Add must replace it for later
  // lookups.
  f.e->assets().Add(built);
  EXPECT_EQ(f.e->assets().GetMesh("Bus"), built);
}
