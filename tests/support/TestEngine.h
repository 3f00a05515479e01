#pragma once
// A headless engine for tests: a fresh data folder under the system temp folder, no log file,
// quiet console, the repository's content/ folder.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace testing_support {

// A temporary folder removed when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string SourceDir();
engine::EngineConfig TestConfig(const std::string& dataDir);

struct TestEngine {
  TempFolder folder;
  std::unique_ptr<engine::Engine> engine;

  // Each test engine is a game session of its own: a fresh progress record saved in its folder.
  TestEngine();
  explicit TestEngine(engine::EngineConfig config);
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;
  engine::Engine& operator*() { return *engine; }
  engine::Engine* operator->() { return engine.get(); }
  // Runs frames of 1/60 s.
  void Frames(int count) { engine->RunFrames(count, 1.0f / 60.0f); }
};

}  // namespace testing_support
