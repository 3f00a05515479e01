#include "app/App.h"

#include <cstdlib>
#include <memory>
#include <ostream>

#include "app/HeadlessRunner.h"
#include "app/RunLimits.h"
#include "app/WindowedRunner.h"
#include "app/example/ExampleComponents.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"

namespace app {

namespace {

constexpr const char* kDefaultScene = "MainMenu";

engine::EngineConfig ConfigFor(const Options& options) {
  engine::EngineConfig config;
  config.dataDir = ResolveDataDir(options);
  config.contentDir = ResolveContentDir();
  // The build's synthesised and spoken clips; BUSGAME_GENERATED_DIR points at another build's.
  const char* generated = std::getenv("BUSGAME_GENERATED_DIR");
  config.generatedDir = generated != nullptr && *generated != '\0' ? generated : BUSGAME_GENERATED_DIR;
  config.seed = options.seed;
  config.headless = options.headless;
  config.consoleLogLevel = options.logLevel;
  return config;
}

// Loads --scene, or MainMenu when there is one; false when a named scene cannot be loaded.
bool LoadFirstScene(engine::Engine& engine, const Options& options, std::ostream& err) {
  engine::SceneManager& scenes = engine.scenes();
  if (options.scene.empty()) {
    if (!scenes.HasScene(kDefaultScene)) {
      engine.log().Info(std::string("no scene named ") + kDefaultScene + ": starting with an empty world");
      return true;
    }
  }
  const std::string name = options.scene.empty() ? kDefaultScene : options.scene;
  if (scenes.LoadNow(name)) return true;
  err << "busgame: the scene '" << name << "' cannot be loaded"
      << (scenes.HasScene(name) ? " (see the log)" : ": no such scene") << "\n";
  return false;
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

  engine::Engine engine(ConfigFor(options));
  game::RegisterGameComponents(engine.registry());
  RegisterExampleComponents(engine.registry());
  // The progress record and the save system belong to this run; they let go before the engine does.
  struct GameSession {
    engine::Engine& e;
    explicit GameSession(engine::Engine& en) : e(en) { game::StartGame(e); }
    ~GameSession() { game::StopGame(e); }
  } session(engine);
  // The window opens first: without a display the run ends before any scene is built.
  std::unique_ptr<WindowedRunner> window;
  if (!options.headless) {
    window = std::make_unique<WindowedRunner>(engine);
    std::string error;
    if (!window->Open(error)) {
      err << "busgame: cannot open a window: " << error << "; use --headless to run without one\n";
      return 1;
    }
  }
  if (!LoadFirstScene(engine, options, err)) return 1;

  const RunLimits limits(options.frames, options.seconds);
  if (!options.script.empty()) {
    if (window) window->ShowScriptFrames();
    ScriptContext context(engine, limits);
    return ScriptRunner(context, out).Run(script);
  }
  const std::string reason = window ? window->Run(limits) : HeadlessRunner(engine, limits).Run();
  engine.log().Info("run ended after " + std::to_string(engine.time().frameCount()) + " frames: " + reason);
  return 0;
}

}  // namespace app
