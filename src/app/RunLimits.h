#pragma once
// When a run stops by itself: after a number of frames, after some unscaled seconds, or when the
// game asks to quit. Counted from the moment the limits were armed (after the first scene).

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class RunLimits {
 public:
  RunLimits() = default;
  RunLimits(std::optional<std::int64_t> frames, std::optional<double> seconds) : frames_(frames), seconds_(seconds) {}

  // Starts counting from the engine's current frame and unscaled time.
  void Arm(engine::Engine& engine);
  // Why the run must stop now ("2 frames done", "quit requested"); empty while it may go on.
  std::string StopReason(engine::Engine& engine) const;
  bool unbounded() const { return !frames_ && !seconds_; }

 private:
  std::optional<std::int64_t> frames_;
  std::optional<double> seconds_;  // unscaled
  std::int64_t startFrame_ = 0;
  double startTime_ = 0.0;
};

}  // namespace app
