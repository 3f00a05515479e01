// Screenshots and recordings through app::RunApp, as `busgame --screenshot` and `--record` make
// them: PNG files written, their paths checked before the run, frames at a fixed game-time step.

#define STBI_NO_HDR
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/FrameCapture.h"
#include "app/PngWriter.h"
#include "app/ScopedEnv.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

using app_test::RunOutput;
using app_test::RunWith;

app::Options HeadlessCapture() {
  app::Options options;
  options.headless = true;
  options.scene = "TestRenderCheck";
  return options;
}

// Tells a machine that cannot draw offscreen, where a test is skipped, from a run that really
// failed. An error text that also mentions the renderer does not count, so the test goes on and
// fails on its exit code.
bool NoGl(const RunOutput& r) {
  return r.err.find("cannot draw offscreen") != std::string::npos && r.err.find("renderer") == std::string::npos;
}

struct Png {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// Asks stb for 4 channels whatever the file holds, so rgba has width * height * 4 bytes;
// `channels` only receives the file's own count. The pixels are copied out because stb's buffer
// has to be freed here. On failure png.rgba is left as it was.
bool ReadPng(const std::string& path, Png& png) {
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
  if (data == nullptr) return false;
  png.rgba.assign(data, data + static_cast<size_t>(png.width) * png.height * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace

TEST(AppCapture, AHeadlessScreenshotIsDrawnOffscreenAndWrittenAsAPng) {
  testing_support::TempFolder folder;
  app::Options options = HeadlessCapture();
  options.screenshot = folder.path() + "/shot.png";
  options.screenshotAt = 0.5;
  const RunOutput r = RunWith(options);
  // Comes before the exit code check, so a machine without offscreen drawing skips the test
  // instead of failing it.
  if (NoGl(r)) GTEST_SKIP() << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("screenshot: " + options.screenshot + " (1280x720"), std::string::npos) << r.out;
  Png png;
  ASSERT_TRUE(ReadPng(options.screenshot, png)) << stbi_failure_reason();
  EXPECT_EQ(png.width, 1280);
  EXPECT_EQ(png.height, 720);
  // Looks for one pixel that differs from the first in red or green. The loop starts at byte 4,
  // the second pixel, and stops at the first difference; a frame holding nothing but the clear
  // colour would leave this false.
  bool varied = false;
  for (size_t i = 4; i < png.rgba.size() && !varied; i += 4)
    varied = png.rgba[i] != png.rgba[0] || png.rgba[i + 1] != png.rgba[1];
  EXPECT_TRUE(varied) << "a uniform picture";
}

TEST(AppCapture, TheOffscreenDriverGivesAWindowedRunTheSamePictureAsAHeadlessOne) {
  testing_support::TempFolder folder;
  app::Options headless = HeadlessCapture();
  headless.screenshot = folder.path() + "/headless.png";
  headless.screenshotAt = 0.25;
  const RunOutput a = RunWith(headless);
  if (NoGl(a)) GTEST_SKIP() << a.err;
  ASSERT_EQ(a.exitCode, 0) << a.err;

  // Set only after the headless run, so that run is made with the environment as it was. The
  // windowed run then gets SDL's offscreen video and dummy audio drivers, and needs neither a
  // screen nor a sound device.
  app_test::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  app_test::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  // Copied from the headless options so that scene and capture time stay equal; only the mode and
  // the output path differ.
  app::Options windowed = headless;
  windowed.headless = false;
  windowed.screenshot = folder.path() + "/windowed.png";
  const RunOutput b = RunWith(windowed);
  ASSERT_EQ(b.exitCode, 0) << b.err;
  Png pa, pb;
  ASSERT_TRUE(ReadPng(headless.screenshot, pa));
  ASSERT_TRUE(ReadPng(windowed.screenshot, pb));
  EXPECT_EQ(pa.rgba, pb.rgba) << "captures step fixed frames: the same time gives the same picture";
}

TEST(AppCapture, ARecordingWritesOneFramePerStepOfGameTimeUntilItsLimit) {
  testing_support::TempFolder folder;
  app::Options options = HeadlessCapture();
  options.recordDir = folder.path() + "/frames/new";  // made as needed
  // 10 frames a second for 0.5 s of game time gives 5 frames, numbered 0 to 4.
  options.recordFps = 10;
  options.seconds = 0.5;
  const RunOutput r = RunWith(options);
  if (NoGl(r)) GTEST_SKIP() << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (int i = 0; i < 5; ++i) {
    Png png;
    EXPECT_TRUE(ReadPng(app::FrameCapture::RecordedFrameName(options.recordDir, i), png)) << i;
  }
  // Index 5 would be a sixth frame, one past the limit.
  EXPECT_FALSE(fs::exists(app::FrameCapture::RecordedFrameName(options.recordDir, 5)));
  EXPECT_NE(r.out.find("recording: 5 frames"), std::string::npos) << r.out;
}

TEST(AppCapture, UnwritableTargetsAreRefusedBeforeTheRunWithExitCodeOne) {
  testing_support::TempFolder folder;
  // An ordinary file that two of the cases use as if it were a folder in their path.
  const std::string file = folder.path() + "/plain-file";
  std::ofstream(file) << "x";
  struct Case {
    const char* what;
    std::string screenshot;
    std::string record;
    const char* reason;
  };
  // Each case fills either the screenshot path or the recording folder and leaves the other empty.
  // `reason` is the part of the message that tells the cases apart, while the opening words are
  // common to all four.
  const Case cases[] = {
      {"missing folder", folder.path() + "/nowhere/shot.png", "", "does not exist"},
      {"a folder as the file", folder.path(), "", "is a folder"},
      {"a file in the way of the folder", file + "/shot.png", "", "is not a folder"},
      {"a recording under a file", "", file + "/frames", "cannot make the folder"},
  };
  for (const Case& c : cases) {
    app::Options options = HeadlessCapture();
    options.screenshot = c.screenshot;
    options.recordDir = c.record;
    // Keeps the run short should a target be accepted after all.
    options.frames = 2;
    const RunOutput r = RunWith(options);
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_NE(r.err.find("busgame: cannot write the"), std::string::npos) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
  }
}

TEST(AppCapture, PngWriterNamesTheFileWhenItCannotWrite) {
  app::FrameImage image;
  image.width = 2;
  image.height = 1;
  // Two pixels of 4 bytes each, one red and one blue, so swapped channels or swapped pixels would
  // show in the comparison below.
  image.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  std::string error;
  // The same image is first sent to a folder that does not exist and then to a real one, so the
  // failure can only come from the path.
  EXPECT_FALSE(app::PngWriter::Write("/nonexistent-folder/x.png", image, error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/two.png";
  ASSERT_TRUE(app::PngWriter::Write(path, image, error)) << error;
  Png png;
  ASSERT_TRUE(ReadPng(path, png));
  EXPECT_EQ(png.width, 2);
  EXPECT_EQ(png.rgba, image.rgba) << "top row first, RGBA as given";
}

TEST(AppCapture, AWindowedCaptureWithoutADisplayPointsToHeadless) {
  app_test::ScopedEnv display("DISPLAY", nullptr);
  app_test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  // The video driver is cleared along with both display variables, because an offscreen driver set
  // outside the test would let a windowed run draw without a display.
  app_test::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  testing_support::TempFolder folder;
  app::Options options = HeadlessCapture();
  options.headless = false;
  options.screenshot = folder.path() + "/shot.png";
  const RunOutput r = RunWith(options);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("add --headless to capture on the offscreen driver"), std::string::npos) << r.err;
  // The folder itself is writable, so the missing file shows that the run stopped before
  // capturing.
  EXPECT_FALSE(fs::exists(options.screenshot));
}
