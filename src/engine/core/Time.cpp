#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::BeginFrame(float realSeconds) {
  // A clock that jumps or reads garbage must not poison every later frame's times.
  if (!std::isfinite(realSeconds) || realSeconds < 0.0f) realSeconds = 0.0f;
  unscaledDeltaTime_ = realSeconds;
  unscaledTime_ += realSeconds;
  deltaTime_ = std::min(realSeconds, maximumDeltaTime_) * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

int Time::maximumFixedSteps() const {
  return std::max(100, static_cast<int>(std::ceil(maximumDeltaTime_ / fixedDeltaTime_)));
}

}  // namespace engine
