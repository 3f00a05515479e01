/*
 * Builds the subsystems, drives them through one frame after another and takes them down again.
 * Frame fixes the order in which the parts see each other's results: input first, then the fixed
 * steps, the per-frame updates, sound and drawing, with removals and scene changes at the end.
 * RunFrames and RunSeconds repeat Frame until their bound or a quit request.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Creation order matters: the log and data folder come before the preferences that take them, and
// the preferences before the device's quality level is restored from them. Later subsystems
// receive the engine itself, whose accessors dereference pointers that are null until their turn
// here.
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (config_.contentDir.empty()) config_.contentDir = "content";
  log_.SetConsoleLevel(config_.consoleLogLevel);
  data_ = std::make_unique<DataFolder>(config_.dataDir);
  std::string error;
  if (!data_->Ensure(&error)) log_.Error(error);
  if (config_.logToFile && !log_.OpenFile(data_->PathOf("busgame.log")))
    log_.Warning("cannot write the log file " + data_->PathOf("busgame.log") + ": " + log_.fileError() +
                 "; logging to the console only");
  time_ = std::make_unique<Time>();
  random_ = std::make_unique<Random>(config_.seed);
  prefs_ = std::make_unique<KeyValueStore>(*data_, log_);
  device_ = std::make_unique<Device>(&log_);
  device_->headless = config_.headless;
  device_->RestoreQualityLevel(*prefs_);
  registry_ = std::make_unique<Registry>();
  RegisterEngineComponents(*registry_);
  assets_ = std::make_unique<Assets>(*this);
  input_ = std::make_unique<Input>(*this);
  world_ = std::make_unique<World>(*this);
  physics_ = std::make_unique<PhysicsWorld>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  loader_ = std::make_unique<SceneLoader>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
}

// The world is cleared by hand because members are then destroyed in reverse order of declaration,
// in which physics and audio go before the world.
Engine::~Engine() {
  scenes_.reset();  // waits for a background read
  world_->Clear();  // components see OnDisable and OnDestroy while every subsystem still exists
}

void Engine::RunFixedSteps() {
  const double step = time_->fixedDeltaTime();
  // A frame runs a bounded number of steps however far it was sped up; the surplus is dropped,
  // not carried, or the frames after it would each run the bound too.
  accumulator_ = std::min(accumulator_ + time_->deltaTime(), time_->maximumFixedSteps() * step);
  // The slack keeps 0.02 s frames at exactly one step each despite rounding.
  while (accumulator_ + 1e-9 >= step) {
    // Time short of a step is carried over: with a step of 0.02 s, one frame of 1/60 s runs no
    // step and the second runs one, leaving about 0.0133 s.
    accumulator_ -= step;
    time_->SetInFixedStep(true);
    world_->FixedUpdate();
    physics_->Step(static_cast<float>(step));
    world_->routines().ResumeAfterFixedStep();
    time_->SetInFixedStep(false);
  }
}

void Engine::Frame(float realSeconds) {
  time_->BeginFrame(realSeconds);
  input_->Update();
  world_->StartPending();
  RunFixedSteps();
  ui_->Update();
  world_->Update();
  world_->calls().RunDue();
  world_->routines().ResumeAfterUpdate();
  world_->LateUpdate();
  audio_->Update();
  // Empty unless a shell has set it, and calling an empty std::function throws.
  if (render) render();
  world_->routines().ResumeAtEndOfFrame();
  world_->DestroyPending();
  scenes_->ProcessPending();
}

void Engine::RunFrames(int count, float realSeconds) {
  for (int i = 0; i < count && !quitRequested(); ++i) Frame(realSeconds);
}

void Engine::RunSeconds(double seconds, float realSeconds) {
  // Unscaled time is measured, so slow motion does not lengthen the run. The small cut keeps a sum
  // that rounds to just under the end from costing an extra frame.
  const double end = time_->unscaledTime() + seconds - 1e-9;
  while (time_->unscaledTime() < end && !quitRequested()) Frame(realSeconds);
}

bool Engine::quitRequested() const { return device_->quitRequested; }

}  // namespace engine
