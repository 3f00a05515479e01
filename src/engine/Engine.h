#pragma once
// The engine: owns every subsystem and runs the frame loop. One Engine is one game session;
// tests make as many as they like.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

class AudioSystem;
class Assets;
class DataFolder;
class Device;
class Input;
class KeyValueStore;
class PhysicsWorld;
class Random;
class Registry;
class SceneLoader;
class SceneManager;
class Time;
class UiSystem;
class World;

struct EngineConfig {
  std::string dataDir;     // persistent data folder; empty for the per-user default
  std::string contentDir;  // scenes, prefabs and assets; empty for "content"
  // Assets the build generates (synthesised sounds, voices); searched after contentDir.
  std::string generatedDir;
  std::uint64_t seed = 1;
  bool headless = true;
  bool logToFile = true;  // busgame.log in the data folder
  LogLevel consoleLogLevel = LogLevel::Info;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const EngineConfig& config() const { return config_; }
  Log& log() { return log_; }
  Time& time() { return *time_; }
  Random& random() { return *random_; }
  DataFolder& data() { return *data_; }
  KeyValueStore& prefs() { return *prefs_; }
  Device& device() { return *device_; }
  Registry& registry() { return *registry_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  SceneLoader& loader() { return *loader_; }
  PhysicsWorld& physics() { return *physics_; }
  AudioSystem& audio() { return *audio_; }
  UiSystem& ui() { return *ui_; }
  Input& input() { return *input_; }
  Assets& assets() { return *assets_; }

  // Runs one frame that lasted `realSeconds` (docs/update-order.md).
  void Frame(float realSeconds);
  // Runs `count` frames of `realSeconds` each (headless runs and tests).
  void RunFrames(int count, float realSeconds = 1.0f / 60.0f);
  // Runs frames until `seconds` of real time have passed.
  void RunSeconds(double seconds, float realSeconds = 1.0f / 60.0f);
  bool quitRequested() const;

  // Drawing, set by the windowed shell; called between LateUpdate and the end of the frame.
  std::function<void()> render;

 private:
  void RunFixedSteps();

  EngineConfig config_;
  Log log_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<KeyValueStore> prefs_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Registry> registry_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<SceneManager> scenes_;
  double accumulator_ = 0.0;
};

}  // namespace engine
