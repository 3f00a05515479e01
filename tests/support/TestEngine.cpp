/*
 * Gives each test a headless engine whose data lives in a temporary folder of its own. Both
 * constructors build the engine, register the game's components on it and start the game, in that
 * order. The destructor stops the game while the engine still stands; the folder is declared
 * before the engine, so it is removed after it.
 */
#include "support/TestEngine.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/Registry.h"
#include "game/GameLibrary.h"

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp writes the name it chose over the six X characters, so the pattern must be a writable
  // string and is copied only afterwards.
  std::string pattern = (fs::temp_directory_path() / "busgame-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string SourceDir() {
  if (const char* dir = std::getenv("BUSGAME_SOURCE_DIR"); dir && *dir) return dir;
  return BUSGAME_SOURCE_DIR;
}

engine::EngineConfig TestConfig(const std::string& dataDir) {
  engine::EngineConfig config;
  config.dataDir = dataDir;
  config.contentDir = SourceDir() + "/content";
  // No generated sounds: every clip is a placeholder of known length, whatever the synthesiser makes.
  config.generatedDir.clear();
  config.headless = true;
  config.logToFile = false;
  config.consoleLogLevel = engine::LogLevel::Off;
  return config;
}

TestEngine::TestEngine() : engine(std::make_unique<engine::Engine>(TestConfig(folder.path()))) {
  game::RegisterGameComponents(engine->registry());
  game::StartGame(*engine);
}

TestEngine::~TestEngine() { game::StopGame(*engine); }

TestEngine::TestEngine(engine::EngineConfig config) {
  if (config.dataDir.empty()) config.dataDir = folder.path();
  engine = std::make_unique<engine::Engine>(std::move(config));
  game::RegisterGameComponents(engine->registry());
  game::StartGame(*engine);
}

}  // namespace testing_support
