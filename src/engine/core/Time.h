#pragma once
// Game time. Scaled time stops while timeScale is 0 (pause); real time always runs.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of the current frame in scaled time; the fixed step inside FixedUpdate.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  // Seconds of the current frame in real time.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled seconds since the engine started.
  double time() const { return time_; }
  // Real seconds since the engine started.
  double unscaledTime() const { return unscaledTime_; }
  // Frames begun since the engine started (the first frame is 1).
  std::int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  // Most the game may be sped up: beyond it a frame's scaled time outruns what physics can follow.
  static constexpr float kMaxTimeScale = 100.0f;
  // 0 (paused) .. kMaxTimeScale; anything else (negative, NaN) pauses, more is kMaxTimeScale.
  void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? (scale < kMaxTimeScale ? scale : kMaxTimeScale) : 0.0f; }
  // Seconds per physics step; 0.02 by default.
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0.0001f ? seconds : 0.0001f; }
  // Longest frame the game simulates; a slower frame is simulated as this long.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  // Most physics steps one frame runs, after the time scale: what the longest frame needs at time
  // scale 1, and at least 100. The scaled time beyond is not simulated (as with a frame longer
  // than maximumDeltaTime), so a sped-up game slows down instead of a frame never ending.
  int maximumFixedSteps() const;
  // Frames per second the windowed loop aims at; -1 for as fast as vsync allows.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool inFixedStep() const { return inFixedStep_; }

  // Called by the frame loop.
  void BeginFrame(float realSeconds);
  void SetInFixedStep(bool inFixed) { inFixedStep_ = inFixed; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

}  // namespace engine
