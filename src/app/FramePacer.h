#pragma once
// Holds a windowed loop to a frame rate: each Wait sleeps until the next frame is due. A loop
// that falls behind (a slow frame, the debugger) starts counting afresh instead of racing.

#include <chrono>

namespace app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `framesPerSecond` <= 0 does not wait at all.
  explicit FramePacer(int framesPerSecond) { SetRate(framesPerSecond); }
  void SetRate(int framesPerSecond);

  // Sleeps until the next frame is due.
  void Wait();
  // Real seconds since the previous call (the first call measures from construction).
  float Lap();

 private:
  Clock::duration period_{};
  Clock::time_point next_ = Clock::now();
  Clock::time_point lastLap_ = Clock::now();
};

}  // namespace app
