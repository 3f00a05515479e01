#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace app {

namespace {
constexpr int kVsyncCapShare = 20;  // under vsync the pacer holds the display's rate + 1/20 of it
}  // namespace

int FramePacer::RateUnderVsync(int targetFrameRate, int refreshRate) {
  if (targetFrameRate > 0 && targetFrameRate < refreshRate - 1) return targetFrameRate;
  return refreshRate + std::max(1, refreshRate / kVsyncCapShare);
}

void FramePacer::SetRate(int framesPerSecond) {
  period_ = framesPerSecond > 0
                ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                : Clock::duration::zero();
}

void FramePacer::Wait() {
  if (period_ == Clock::duration::zero()) return;
  next_ += period_;
  const auto now = Clock::now();
  if (next_ < now - period_) {
    next_ = now;  // more than a frame behind: do not try to catch up
    return;
  }
  std::this_thread::sleep_until(next_);
}

float FramePacer::Lap() {
  const auto now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - lastLap_).count();
  lastLap_ = now;
  return seconds;
}

}  // namespace app
