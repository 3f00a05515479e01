#pragma once
// Pictures of a run: --screenshot (one frame at a game time) and --record (every frame of a run
// as numbered PNG files). Captured runs step a fixed delta per frame (1/60 s, or 1/fps for a
// recording) whatever the wall clock does, so the same command gives the same pictures on a fast
// desktop, under Xvfb or on SDL's offscreen driver.

#include <iosfwd>
#include <string>

#include "app/FrameImage.h"
#include "app/RunLimits.h"

namespace app {

class WindowedRunner;

class FrameCapture {
 public:
  static constexpr float kScreenshotStep = 1.0f / 60.0f;  // seconds of game time per frame

  // Runs frames of `step` seconds until `atSeconds` of game time have passed since the call and
  // reads back the frame that reaches it (0: the first frame). False with the reason when the
  // window closes, the game quits or `limits` end first, or nothing could be read back.
  static bool CaptureFrame(WindowedRunner& window, double atSeconds, FrameImage& out, std::string& error,
                           RunLimits limits = {}, float step = kScreenshotStep);

  // Whether `path` can be written: its folder exists and takes files. Checked before the run so
  // that a typo does not cost the seconds of running up to the picture.
  static bool CheckFileWritable(const std::string& path, std::string& error);
  // Makes `folder` (and its parents) if needed and checks that it takes files.
  static bool PrepareFolder(const std::string& folder, std::string& error);
  // "DIR/frame_00042.png".
  static std::string RecordedFrameName(const std::string& folder, int index);

  // --screenshot FILE --at SECONDS: 0 when written (and a line saying so on `out`), else 1 with
  // the reason on `err`.
  static int Screenshot(WindowedRunner& window, const std::string& path, double atSeconds, RunLimits limits,
                        std::ostream& out, std::ostream& err);
  // --record DIR --fps N: one PNG per frame of 1/N s until `limits` end; 0, or 1 with the reason.
  static int Record(WindowedRunner& window, const std::string& folder, int fps, RunLimits limits, std::ostream& out,
                    std::ostream& err);
  // --record under an autoplay, which runs its own frames: from now on, one PNG per 1/N s of game
  // time of the frames the window shows. A file that cannot be written ends the recording (said
  // once in the log), not the run.
  static void RecordScriptFrames(WindowedRunner& window, const std::string& folder, int fps);
};

}  // namespace app
