// The engine looks for the build's generated clips after content/audio/; a clip name still
// cannot reach outside the folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "support/TestEngine.h"
#include "synth/dsp/WavWriter.h"

namespace fs = std::filesystem;

namespace {

// The order of the members matters: content and generated are built from root's path, so root must
// be declared first.
struct Folders {
  testing_support::TempFolder root;
  fs::path content = fs::path(root.path()) / "content";
  fs::path generated = fs::path(root.path()) / "generated";

  Folders() {
    fs::create_directories(content / "audio");
    fs::create_directories(generated / "audio");
  }
  void Write(const fs::path& path, std::size_t samples) const {
    std::string error;
    if (!synth::WriteWav(path.string(), synth::Signal(samples, 0.5f), error)) throw std::runtime_error(error);
  }
  engine::EngineConfig Config() const {
    // The data folder is left empty so that the TestEngine constructor fills in its own temporary
    // folder.
    auto config = testing_support::TestConfig("");
    config.contentDir = content.string();
    config.generatedDir = generated.string();
    return config;
  }
};

}  // namespace

TEST(GeneratedClips, UnsafeNamesDoNotReachOutOfTheGeneratedAudioFolder) {
  Folders f;
  // A real clip one folder above audio/: a name that climbed out would load it and come back
  // without the placeholder flag.
  f.Write(f.generated / "secret.wav", 100);
  f.Write(f.generated / "audio" / "Horn1Sound.wav", 11025);
  testing_support::TestEngine e(f.Config());
  EXPECT_TRUE(e->assets().GetClip("../secret")->placeholder);
  // Joined to generated/audio, this name also comes down to generated/secret.wav, though it starts
  // with a harmless folder.
  EXPECT_TRUE(e->assets().GetClip("audio/../../secret")->placeholder);
  EXPECT_TRUE(e->assets().GetClip("NotMadeByAnyone")->placeholder);
  EXPECT_FALSE(e->assets().GetClip("Horn1Sound")->placeholder) << "the folder itself is searched";
}
