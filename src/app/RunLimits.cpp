/*
 * Compares the engine's frame count and unscaled clock with the baseline that Arm stores; before
 * Arm runs that baseline is zero, so earlier frames and seconds would count too.
 */
#include "app/RunLimits.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Time.h"

namespace app {

void RunLimits::Arm(engine::Engine& engine) {
  startFrame_ = engine.time().frameCount();
  startTime_ = engine.time().unscaledTime();
}

std::string RunLimits::StopReason(engine::Engine& engine) const {
  if (engine.quitRequested()) return "the game asked to quit";
  const std::int64_t frames = engine.time().frameCount() - startFrame_;
  // A limit of 0 stops at the first check, and when both limits are reached this reason wins.
  if (frames_ && frames >= *frames_) return std::to_string(frames) + " frames done (--frames)";
  // The slack keeps 60 frames of 1/60 s at exactly one second despite rounding.
  const double seconds = engine.time().unscaledTime() - startTime_;
  if (seconds_ && seconds + 1e-9 >= *seconds_) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f s done (--seconds)", seconds);
    return text;
  }
  return {};
}

}  // namespace app
