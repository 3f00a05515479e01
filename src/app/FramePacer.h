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

  // The rate to hold when the driver took a swap interval of 1 for a display of `refreshRate` Hz:
  // a lower target as it is, else a little above the display's rate. A driver may take the swap
  // interval and never wait (a virtual X server on software GL does) and would then draw as fast
  // as it can; where vsync works the cap never holds a frame back.
  static int RateUnderVsync(int targetFrameRate, int refreshRate);

 private:
  Clock::duration period_{};
  Clock::time_point next_ = Clock::now();
  Clock::time_point lastLap_ = Clock::now();
};

}  // namespace app
