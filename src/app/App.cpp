#include "app/App.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/ControlsFile.h"
#include "app/FrameCapture.h"
#include "app/HeadlessRunner.h"
#include "app/RunLimits.h"
#include "app/WindowedRunner.h"
#include "app/autoplay/AutoplayCatalog.h"
#include "app/example/ExampleComponents.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "game/level/LevelPause.h"

namespace app {

namespace {

constexpr const char* kDefaultScene = "MainMenu";
// Where a player's run starts: the splash, which fades over to the main menu.
constexpr const char* kPlayerScene = "Splash";
// What a player who starts the game in a window sees while the build has no main menu yet.
constexpr const char* kWindowedFallbackScene = "Showcase";

engine::EngineConfig ConfigFor(const Options& options) {
  engine::EngineConfig config;
  config.dataDir = ResolveDataDir(options);
  config.contentDir = ResolveContentDir();
  // The build's synthesised and spoken clips; BUSGAME_GENERATED_DIR points at another build's.
  config.generatedDir = ResolveGeneratedDir();
  config.seed = options.seed;
  config.headless = options.headless;
  config.consoleLogLevel = options.logLevel;
  return config;
}

// The scene a run starts with when --scene names none: for a player in a window the splash (or,
// in a build without one, the street showcase); for scripts and headless runs MainMenu, where they
// expect to begin; empty for an empty world.
std::string DefaultScene(const engine::SceneManager& scenes, const Options& options) {
  const bool player = !options.headless && options.script.empty();
  if (player && scenes.HasScene(kPlayerScene)) return kPlayerScene;
  if (scenes.HasScene(kDefaultScene)) return kDefaultScene;
  if (player && scenes.HasScene(kWindowedFallbackScene)) return kWindowedFallbackScene;
  return {};
}

// Loads --scene, or the default scene; false when a named scene cannot be loaded.
bool LoadFirstScene(engine::Engine& engine, const Options& options, std::ostream& err) {
  engine::SceneManager& scenes = engine.scenes();
  // An autoplay starts where a player does.
  const std::string name = !options.autoplay.empty() ? kDefaultScene
                           : options.scene.empty()   ? DefaultScene(scenes, options)
                                                     : options.scene;
  if (name.empty()) {
    engine.log().Info(std::string("no scene named ") + kDefaultScene + ": starting with an empty world");
    return true;
  }
  if (scenes.LoadNow(name)) return true;
  // A scene file with faults is not "no such scene": the log names each fault.
  // Without the error code, a name too long for a file name would throw and abort the game.
  std::error_code ec;
  const bool fileExists =
      std::filesystem::exists(std::filesystem::path(engine.config().contentDir) / "scenes" / (name + ".json"), ec);
  err << "busgame: the scene '" << name << "' cannot be loaded"
      << (fileExists || scenes.HasScene(name) ? " (see the log)" : ": no such scene") << "\n";
  return false;
}

bool Captures(const Options& options) { return !options.screenshot.empty() || !options.recordDir.empty(); }

// Where the pictures go is checked before anything starts: a typo should not cost the run.
bool CaptureTargetReady(const Options& options, std::ostream& err) {
  std::string error;
  const bool ok = options.screenshot.empty() ? FrameCapture::PrepareFolder(options.recordDir, error)
                                             : FrameCapture::CheckFileWritable(options.screenshot, error);
  if (!ok)
    err << "busgame: cannot write the " << (options.screenshot.empty() ? "recording" : "screenshot") << ": " << error
        << "\n";
  return ok;
}

WindowSettings WindowFor(const Options& options) {
  WindowSettings settings;
  settings.renderScale = options.renderScale;
  // A headless run that asks for pictures draws them on the offscreen driver, still without sound.
  settings.offscreen = options.headless;
  settings.sound = !options.headless;
  settings.pauseOnFocusLoss = !Captures(options);
  settings.vsync = !Captures(options);  // captured frames step game time, not the display's
  return settings;
}

// The window of a windowed run or a capture, with the player's keys and the focus pause; null (the
// reason on `err`) when it cannot open.
std::unique_ptr<WindowedRunner> OpenWindow(engine::Engine& engine, const Options& options, std::ostream& err) {
  if (options.headless)
    engine.log().Info("--headless with a capture: drawing on SDL's offscreen driver, without sound");
  const WindowSettings settings = WindowFor(options);
  auto window = std::make_unique<WindowedRunner>(engine, settings);
  std::string error;
  if (!window->Open(error)) {
    if (options.headless)
      err << "busgame: cannot draw offscreen: " << error << "; a capture needs OpenGL ES 3.0\n";
    else if (Captures(options))
      err << "busgame: cannot open a window: " << error << "; add --headless to capture on the offscreen driver\n";
    else
      err << "busgame: cannot open a window: " << error << "; use --headless to run without one\n";
    return nullptr;
  }
  // The key layout is the player's; headless runs and scripts keep the defaults they were written for.
  if (!options.headless) engine.input().bindings() = ControlsFile::Load(engine.data(), engine.log());
  if (settings.pauseOnFocusLoss) window->inputFeed().onFocusLost = game::PauseRunningLevel;
  return window;
}

// The data folder is made and taken before the engine writes its log there: a folder that cannot
// be made ends the run with its reason, and a second copy of the game on one folder is turned away
// rather than saving over the first one's progress.
bool TakeDataFolder(const std::string& dir, engine::DataFolderLock& lock, std::ostream& err) {
  const engine::DataFolder folder(dir);
  std::string error;
  if (!folder.Ensure(&error)) {
    err << "busgame: cannot use the data folder: " << error << "\n";
    return false;
  }
  if (lock.Take(folder, &error) != engine::DataFolderLock::Result::Taken) {
    err << "busgame: " << error << "\n";
    return false;
  }
  // A run killed mid-save leaves its temporary behind; with the lock held none is anyone's.
  folder.RemoveLeftoverTemporaries();
  return true;
}

}  // namespace

int RunApp(const Options& options, std::ostream& out, std::ostream& err) {
  // The whole script is checked before anything starts.
  Script script;
  if (!options.script.empty()) {
    std::vector<ScriptError> errors;
    if (!ScriptParser::ParseFile(options.script, script, errors)) {
      for (const auto& e : errors) err << e.ToString() << "\n";
      return 1;
    }
  }

  engine::DataFolderLock dataLock;
  if (!TakeDataFolder(ResolveDataDir(options), dataLock, err)) return 1;
  engine::Engine engine(ConfigFor(options));
  game::RegisterGameComponents(engine.registry());
  RegisterExampleComponents(engine.registry());
  // The progress record and the save system belong to this run; they let go before the engine does.
  struct GameSession {
    engine::Engine& e;
    explicit GameSession(engine::Engine& en) : e(en) { game::StartGame(e); }
    ~GameSession() { game::StopGame(e); }
  } session(engine);
  if (Captures(options) && !CaptureTargetReady(options, err)) return 1;
  // The window opens first: without a display the run ends before any scene is built.
  std::unique_ptr<WindowedRunner> window;
  if (!options.headless || Captures(options)) {
    window = OpenWindow(engine, options, err);
    if (!window) return 1;
  }
  if (!LoadFirstScene(engine, options, err)) return 1;

  const RunLimits limits(options.frames, options.seconds);
  if (!options.script.empty()) {
    if (window) window->ShowScriptFrames();
    ScriptContext context(engine, limits);
    return ScriptRunner(context, out).Run(script);
  }
  if (!options.autoplay.empty()) {
    if (window) window->ShowScriptFrames();
    if (window && !options.recordDir.empty())
      FrameCapture::RecordScriptFrames(*window, options.recordDir, options.recordFps);
    return AutoplayCatalog::Run(options.autoplay, options.seed, engine, limits, out, err);
  }
  if (!options.screenshot.empty())
    return FrameCapture::Screenshot(*window, options.screenshot, options.screenshotAt, limits, out, err);
  if (!options.recordDir.empty())
    return FrameCapture::Record(*window, options.recordDir, options.recordFps, limits, out, err);
  const std::string reason = window ? window->Run(limits) : HeadlessRunner(engine, limits).Run();
  engine.log().Info("run ended after " + std::to_string(engine.time().frameCount()) + " frames: " + reason);
  return 0;
}

}  // namespace app
