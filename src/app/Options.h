#pragma once
// The command line of busgame: what a run should do, parsed into plain values.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Log.h"

namespace app {

struct Options {
  bool headless = false;               // fixed 1/60 s frames, no window, no sound
  std::string scene;                   // first scene; empty for "MainMenu" when it exists
  std::optional<std::int64_t> frames;  // stop after this many frames
  std::optional<double> seconds;       // stop after this many seconds of unscaled time
  std::string script;                  // a script file to run (docs/scripting.md)
  std::string autoplay;                // an autoplay to play from the main menu (docs/autoplay.md)
  std::uint64_t seed = 1;              // the one random source's seed
  std::string dataDir;                 // persistent data folder; empty: BUSGAME_DATA_DIR or the default
  engine::LogLevel logLevel = engine::LogLevel::Info;
  float renderScale = 1.0f;  // 0.25..1 of the window's width and height for the 3D view
  // Captures run frames of a fixed delta (1/60 s for a screenshot, 1/recordFps for a recording)
  // whatever the wall clock does, so the same command gives the same pictures.
  std::string screenshot;     // a PNG of the frame at screenshotAt, then exit; empty for none
  double screenshotAt = 0.0;  // seconds of game time since the first scene; 0 is the first frame
  std::string recordDir;      // DIR/frame_00000.png, ... one per frame until --seconds/--frames end
  int recordFps = 30;         // frames per second of game time of a recording
};

// What parsing decided. When `exitCode` is set the run is over before it begins: print `message`
// (to stdout for --help, to stderr for a bad command line) and exit with it.
struct ParsedOptions {
  Options options;
  std::optional<int> exitCode;
  std::string message;
  bool messageIsError = false;
};

// Parses argv the way main does, without printing or exiting: bad arguments give exit code 2 with
// the reason and the usage text; --help gives exit code 0 with the usage text.
ParsedOptions ParseOptions(int argc, const char* const* argv);

// The data folder a run uses: --data-dir, else $BUSGAME_DATA_DIR, else the per-user default.
std::string ResolveDataDir(const Options& options);
// The content folder: $BUSGAME_CONTENT_DIR, else the installed one, else the source tree's content/.
std::string ResolveContentDir();
// The build's generated clips: BUSGAME_GENERATED_DIR, else the installed ones, else the build's.
std::string ResolveGeneratedDir();

}  // namespace app
