#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/platform/DataFolder.h"

namespace app {

namespace {

constexpr const char* kDescription =
    "Bus Game: drive a bus through town.\n"
    "Without --headless the game opens a window; --headless runs frames of 1/60 s as fast as the "
    "CPU allows, without window or sound (tests, scripts, autoplay).";

// Strings in, so that a negative number is refused before CLI11 turns it into a huge unsigned one.
std::string NotNegative(std::string& text) {
  if (!text.empty() && text.front() == '-') return "must not be negative, got " + text;
  return {};
}

std::string FiniteNotNegative(std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return "expected a number of seconds, got " + text;
  if (value < 0.0) return "must not be negative, got " + text;
  return {};
}

std::string KnownLogLevel(std::string& text) {
  engine::LogLevel level;
  if (engine::ParseLogLevel(text, level)) return {};
  return "must be one of debug, info, warning, error, off; got '" + text + "'";
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions result;
  Options& o = result.options;
  CLI::App cli(kDescription, "busgame");
  cli.option_defaults()->always_capture_default();

  std::string logLevel = "info";
  std::int64_t frames = 0;
  double seconds = 0.0;
  cli.add_flag("--headless", o.headless, "Run without a window at a fixed 1/60 s frame step");
  cli.add_option("--scene", o.scene, "First scene (default MainMenu, if it exists)");
  auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames")
                           ->check(CLI::Validator(NotNegative, "N>=0", "not negative"));
  auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after S seconds of unscaled time")
                            ->check(CLI::Validator(FiniteNotNegative, "S>=0", "seconds"));
  cli.add_option("--script", o.script, "Run the script FILE (docs/scripting.md); exit 1 if a check fails")
      ->option_text("FILE");
  cli.add_option("--seed", o.seed, "Seed of the random source")
      ->check(CLI::Validator(NotNegative, "N>=0", "not negative"));
  cli.add_option("--data-dir", o.dataDir, "Persistent data folder (default: $BUSGAME_DATA_DIR or the per-user folder)")
      ->option_text("DIR");
  cli.add_option("--log-level", logLevel, "Console log level: debug, info, warning, error or off")
      ->check(CLI::Validator(KnownLogLevel, "LEVEL", "log level"));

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
  if (framesOption->count() > 0) o.frames = frames;
  if (secondsOption->count() > 0) o.seconds = seconds;
  engine::ParseLogLevel(logLevel, o.logLevel);
  return result;
}

std::string ResolveDataDir(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* env = std::getenv("BUSGAME_DATA_DIR"); env != nullptr && *env != '\0') return env;
  return engine::DataFolder::DefaultRoot();
}

std::string ResolveContentDir() {
  if (const char* env = std::getenv("BUSGAME_CONTENT_DIR"); env != nullptr && *env != '\0') return env;
  return BUSGAME_CONTENT_DIR;
}

}  // namespace app
