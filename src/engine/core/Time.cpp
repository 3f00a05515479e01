#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realSeconds) {
  realSeconds = std::max(realSeconds, 0.0f);
  unscaledDeltaTime_ = realSeconds;
  unscaledTime_ += realSeconds;
  deltaTime_ = std::min(realSeconds, maximumDeltaTime_) * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
