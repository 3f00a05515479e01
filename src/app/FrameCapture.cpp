/*
 * Drives a window at a fixed step and turns the frames it reads back into PNG files. A single
 * picture passes through CaptureFrame, which requests pixels for the due frame alone, and then to
 * PngWriter; Record runs its own loop and writes each frame as it comes. RecordScriptFrames steps
 * nothing: it installs two callbacks on the window that share one progress record, and whoever
 * steps the window drives them. Failures travel up as text in `error` until a caller prints or
 * logs them.
 */
#include "app/FrameCapture.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/PngWriter.h"
#include "app/WindowedRunner.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Frame times add up in double; the slack keeps 60 steps of 1/60 s at one second.
constexpr double kTimeSlack = 1e-6;

std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  // A bare "shot.png" has an empty parent path, which would fail the folder check; "." stands for
  // the working directory.
  return parent.empty() ? std::string(".") : parent.string();
}

bool TakesFiles(const std::string& folder, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = fs::exists(folder, ec) ? "'" + folder + "' is not a folder" : "the folder '" + folder + "' does not exist";
    return false;
  }
  // Creating a file in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = "the folder '" + folder + "' is not writable (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace

bool FrameCapture::CaptureFrame(WindowedRunner& window, double atSeconds, FrameImage& out, std::string& error,
                                RunLimits limits, float step) {
  engine::Engine& engine = window.engine();
  limits.Arm(engine);
  // Subtracted below, so that `atSeconds` counts from this call even if the engine has run before.
  const double start = engine.time().unscaledTime();
  while (true) {
    if (const std::string reason = limits.StopReason(engine); !reason.empty()) {
      error = "the run ended (" + reason + ") before the frame at " + std::to_string(atSeconds) + " s";
      return false;
    }
    // The frame about to run ends at this game time: it is the one to keep once that reaches `at`.
    const bool due = engine.time().unscaledTime() + step - start + kTimeSlack >= atSeconds;
    // Frames before the due one pass null and skip the read-back. With steps of 1/60 s and
    // `atSeconds` 1, the 60th frame is due; with 0, the first.
    if (!window.StepFrame(step, due ? &out : nullptr)) {
      error = "the window was closed before the frame was drawn";
      return false;
    }
    if (!due) continue;
    if (out.empty()) {
      error = "the frame could not be read back from the renderer";
      return false;
    }
    return true;
  }
}

bool FrameCapture::CheckFileWritable(const std::string& path, std::string& error) {
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) {
    error = "'" + path + "' is a folder, not a file name";
    return false;
  }
  // An existing file needs its own write permission; a new one depends on the folder alone,
  // checked next.
  if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) {
    error = "'" + path + "' is not writable (" + std::strerror(errno) + ")";
    return false;
  }
  return TakesFiles(FolderOf(path), error);
}

bool FrameCapture::PrepareFolder(const std::string& folder, std::string& error) {
  std::error_code ec;
  // A plain file of this name also counts as existing, so TakesFiles reports it as not a folder.
  if (!fs::exists(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      error = "cannot make the folder '" + folder + "' (" + ec.message() + ")";
      return false;
    }
  }
  return TakesFiles(folder, error);
}

std::string FrameCapture::RecordedFrameName(const std::string& folder, int index) {
  char name[32];
  // Zero padding keeps names in frame order when sorted as text, up to index 99999.
  std::snprintf(name, sizeof name, "frame_%05d.png", index);
  return (fs::path(folder) / name).string();
}

int FrameCapture::Screenshot(WindowedRunner& window, const std::string& path, double atSeconds, RunLimits limits,
                             std::ostream& out, std::ostream& err) {
  FrameImage image;
  std::string error;
  if (!CaptureFrame(window, atSeconds, image, error, limits) || !PngWriter::Write(path, image, error)) {
    err << "busgame: no screenshot: " << error << "\n";
    return 1;
  }
  out << "screenshot: " << path << " (" << image.width << "x" << image.height << ", frame "
      << window.engine().time().frameCount() << ", " << atSeconds << " s)\n";
  return 0;
}

int FrameCapture::Record(WindowedRunner& window, const std::string& folder, int fps, RunLimits limits,
                         std::ostream& out, std::ostream& err) {
  engine::Engine& engine = window.engine();
  // `fps` must be above zero; 30 gives 90 pictures for 3 s of game time.
  const float step = 1.0f / static_cast<float>(fps);
  limits.Arm(engine);
  FrameImage image;
  std::string error;
  int written = 0;
  std::string reason;
  // Reaching a limit or closing the window is a normal end and returns 0; only a failed read-back
  // or write returns 1.
  while ((reason = limits.StopReason(engine)).empty()) {
    if (!window.StepFrame(step, &image)) {
      reason = "the window was closed";
      break;
    }
    const std::string name = RecordedFrameName(folder, written);
    if (image.empty()) error = "frame " + std::to_string(written) + " could not be read back from the renderer";
    if (error.empty()) PngWriter::Write(name, image, error);
    if (!error.empty()) {
      err << "busgame: recording stopped after " << written << " frames: " << error << "\n";
      return 1;
    }
    ++written;
  }
  out << "recording: " << written << " frames of " << fps << " fps in " << folder << " (" << reason << ")\n";
  return 0;
}

void FrameCapture::RecordScriptFrames(WindowedRunner& window, const std::string& folder, int fps) {
  engine::Engine& engine = window.engine();
  struct Recording {
    double next = 0.0;
    int written = 0;
    bool stopped = false;
  };
  // Both callbacks outlive this call, so they own the state jointly; the engine is held by
  // reference and must outlive them.
  auto recording = std::make_shared<Recording>();
  window.readScriptFrame = [&engine, recording] {
    return !recording->stopped && engine.time().unscaledTime() + 1e-6 >= recording->next;
  };
  window.onScriptFrameRead = [&engine, recording, folder, fps](const FrameImage& image) {
    std::string error;
    if (!PngWriter::Write(RecordedFrameName(folder, recording->written), image, error)) {
      engine.log().Error("recording stopped after " + std::to_string(recording->written) + " frames: " + error);
      recording->stopped = true;
      return;
    }
    ++recording->written;
    // Advancing from the due time, not the current one, keeps the average rate: at 30 fps, frames
    // of 1/60 s are taken every second time.
    recording->next += 1.0 / fps;
  };
}

}  // namespace app
