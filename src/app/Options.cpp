#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <vector>

#include "app/autoplay/AutoplayCatalog.h"
#include "engine/platform/DataFolder.h"

namespace app {

namespace {

constexpr const char* kDescription =
    "Bus Game: drive a bus through town.\n"
    "Without --headless the game opens a window; --headless runs frames of 1/60 s as fast as the "
    "CPU allows, without window or sound (tests, scripts, autoplay).";

// Latest --at when the run has no --seconds: a screenshot an hour in is as far as anyone waits.
constexpr double kLatestScreenshotSeconds = 3600.0;

// Whole numbers are read here, in decimal, rather than by CLI11: it reads "010" as octal and turns
// a number past the type's range into the largest value without a word.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data(), end, value);
  if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_signed_v<T>)
    if (value < 0) return std::nullopt;
  return value;
}

template <typename T>
std::string WholeNumberInRange(std::string& text) {
  if (!text.empty() && text.front() == '-') return "must not be negative, got " + text;
  if (WholeNumber<T>(text)) return {};
  return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<T>::max()) + ", got " + text;
}

std::string FiniteNotNegative(std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return "expected a number of seconds, got " + text;
  if (value < 0.0) return "must not be negative, got " + text;
  return {};
}

std::string RenderScaleInRange(std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0.25 || value > 1.0)
    return "must be a number from 0.25 to 1, got " + text;
  return {};
}

std::string KnownLogLevel(std::string& text) {
  engine::LogLevel level;
  if (engine::ParseLogLevel(text, level)) return {};
  return "must be one of debug, info, warning, error, off; got '" + text + "'";
}

std::string KnownAutoplay(std::string& text) {
  if (text == AutoplayCatalog::kListName || AutoplayCatalog::Knows(ResolveContentDir(), text)) return {};
  return "unknown autoplay '" + text + "'; known: " + AutoplayCatalog::NamesText(ResolveContentDir()) +
         " (--autoplay list prints them)";
}

// Every autoplay's name on its own line, as --autoplay takes it.
std::string AutoplayList() {
  std::string text;
  for (const auto& name : AutoplayCatalog::Names(ResolveContentDir())) text += name + "\n";
  return text;
}

// What CLI11 cannot say by itself about options that exclude each other; empty when they fit together.
std::string CaptureConflict(const Options& o) {
  const bool capturing = !o.screenshot.empty() || !o.recordDir.empty();
  if (capturing && !o.script.empty()) return "--screenshot and --record cannot be combined with --script";
  // An autoplay plays from the main menu through to its end: it decides the scenes and the frames.
  // It may be recorded (--record), which shows what it did.
  if (!o.autoplay.empty() && (!o.screenshot.empty() || !o.script.empty() || !o.scene.empty()))
    return "--autoplay cannot be combined with --script, --scene or --screenshot";
  // A recording without an end would fill the disk of an offscreen run nobody watches.
  // (An autoplay ends by itself.)
  if (!o.recordDir.empty() && o.autoplay.empty() && !o.frames && !o.seconds)
    return "--record needs --seconds or --frames to know when to stop";
  return {};
}

// A screenshot past the run's end would run until the end and then fail; one past any sane end
// (--at 1e9) would run for ever.
std::string ScreenshotTimeConflict(const Options& o) {
  char text[160];
  if (o.seconds && o.screenshotAt > *o.seconds) {
    std::snprintf(text, sizeof text, "--at %g is after the run ends (--seconds %g)", o.screenshotAt, *o.seconds);
    return text;
  }
  if (!o.seconds && o.screenshotAt > kLatestScreenshotSeconds) {
    std::snprintf(text, sizeof text, "--at %g is too late: at most %g s of game time, or add --seconds", o.screenshotAt,
                  kLatestScreenshotSeconds);
    return text;
  }
  return {};
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions result;
  Options& o = result.options;
  CLI::App cli(kDescription, "busgame");
  cli.option_defaults()->always_capture_default();

  std::string logLevel = "info";
  std::string frames;
  std::string seed;
  double seconds = 0.0;
  double renderScale = 1.0;
  cli.add_flag("--headless", o.headless,
               "Run without a window or sound at a fixed 1/60 s frame step (a capture then draws offscreen)");
  auto* sceneOption = cli.add_option(
      "--scene", o.scene, "First scene (default: Splash in a window, MainMenu for headless runs and scripts)");
  auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames")
                           ->check(CLI::Validator(WholeNumberInRange<std::int64_t>, "N>=0", "whole number"))
                           ->type_name("INT");
  auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after S seconds of unscaled time")
                            ->check(CLI::Validator(FiniteNotNegative, "S>=0", "seconds"));
  cli.add_option("--script", o.script, "Run the script FILE (docs/scripting.md); exit 1 if a check fails")
      ->option_text("FILE");
  cli.add_option("--autoplay", o.autoplay,
                 "Play NAME by itself from the main menu, printing a timeline; exit 0 when it passes (known: " +
                     AutoplayCatalog::NamesText(ResolveContentDir()) + "; 'list' prints them)")
      ->check(CLI::Validator(KnownAutoplay, "NAME", "autoplay"))
      ->option_text("NAME");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source (an autoplay's choices too)")
                         ->check(CLI::Validator(WholeNumberInRange<std::uint64_t>, "N>=0", "whole number"))
                         ->type_name("UINT");
  cli.add_option("--data-dir", o.dataDir, "Persistent data folder (default: $BUSGAME_DATA_DIR or the per-user folder)")
      ->option_text("DIR");
  cli.add_option("--log-level", logLevel, "Console log level: debug, info, warning, error or off")
      ->check(CLI::Validator(KnownLogLevel, "LEVEL", "log level"));
  cli.add_option("--render-scale", renderScale,
                 "Draw the 3D view at F (0.25..1) of the window's size, for weak machines")
      ->check(CLI::Validator(RenderScaleInRange, "F", "render scale"))
      ->option_text("F");
  auto* screenshotOption = cli.add_option("--screenshot", o.screenshot,
                                          "Write the frame at --at seconds of game time to the PNG FILE, then exit")
                               ->option_text("FILE");
  auto* atOption =
      cli.add_option("--at", o.screenshotAt,
                     "Game time of the --screenshot frame (default 0: the first; at most --seconds, else 3600)")
          ->check(CLI::Validator(FiniteNotNegative, "SECONDS", "seconds"))
          ->option_text("SECONDS")
          ->needs(screenshotOption);
  auto* recordOption =
      cli.add_option("--record", o.recordDir,
                     "Write DIR/frame_00000.png... one per 1/N s of game time until --seconds or --frames end")
          ->option_text("DIR")
          ->excludes(screenshotOption);
  cli.add_option("--fps", o.recordFps, "Frames per second of game time of --record (default 30)")
      ->check(CLI::Range(1, 240))
      ->option_text("N")
      ->needs(recordOption);

  try {
    // CLI11 wants a mutable argv in this version but does not write to it.
    cli.parse(argc, const_cast<char**>(argv));
  } catch (const CLI::CallForHelp&) {
    result.exitCode = 0;
    result.message = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.messageIsError = true;
    result.message = std::string("busgame: ") + e.what() + "\n\n" + cli.help();
    return result;
  }
  if (o.autoplay == AutoplayCatalog::kListName) {
    result.exitCode = 0;
    result.message = AutoplayList();
    return result;
  }
  if (framesOption->count() > 0) o.frames = WholeNumber<std::int64_t>(frames);
  if (seedOption->count() > 0) o.seed = *WholeNumber<std::uint64_t>(seed);
  if (secondsOption->count() > 0) o.seconds = seconds;
  o.renderScale = static_cast<float>(renderScale);
  std::string conflict = CaptureConflict(o);
  // An empty name would quietly start the main menu, as if --scene had not been given.
  if (conflict.empty() && sceneOption->count() > 0 && o.scene.empty())
    conflict = "--scene needs the name of a scene, got an empty one";
  if (conflict.empty() && atOption->count() > 0) conflict = ScreenshotTimeConflict(o);
  if (!conflict.empty()) {
    result.exitCode = 2;
    result.messageIsError = true;
    result.message = "busgame: " + conflict + "\n\n" + cli.help();
    return result;
  }
  engine::ParseLogLevel(logLevel, o.logLevel);
  return result;
}

std::string ResolveDataDir(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* env = std::getenv("BUSGAME_DATA_DIR"); env != nullptr && *env != '\0') return env;
  return engine::DataFolder::DefaultRoot();
}

namespace {

// An installed game (<prefix>/bin/busgame) reads its data from <prefix>/share/busgame; empty when
// this binary is not installed that way (a build tree's, which reads the source tree's content).
std::string InstalledDataDir() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path data = self.parent_path().parent_path() / BUSGAME_INSTALL_DATA_DIR;
  return std::filesystem::is_directory(data / "content", ec) ? data.string() : std::string();
}

}  // namespace

std::string ResolveContentDir() {
  if (const char* env = std::getenv("BUSGAME_CONTENT_DIR"); env != nullptr && *env != '\0') return env;
  if (const std::string installed = InstalledDataDir(); !installed.empty()) return installed + "/content";
  return BUSGAME_CONTENT_DIR;
}

std::string ResolveGeneratedDir() {
  if (const char* env = std::getenv("BUSGAME_GENERATED_DIR"); env != nullptr && *env != '\0') return env;
  if (const std::string installed = InstalledDataDir(); !installed.empty()) return installed + "/generated";
  return BUSGAME_GENERATED_DIR;
}

}  // namespace app
