#include "game/bus/SmoothCount.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace game {

void SmoothCount::StartSmoothCount(float t, float value, float d) {
  if (running_ != 0) StopCoroutine(running_);
  desiredCount = value;
  running_ = StartCoroutine(wait(t, d));
}

engine::Routine SmoothCount::wait(float t, float d) {
  co_await engine::WaitForSeconds(d);
  const float frames = t * kFramesPerUnit;
  // Without frames to spread over, the count lands on its target at once.
  const float step = frames > 0.0f ? desiredCount / frames : desiredCount;
  float c = 0.0f;
  while (c < desiredCount) {
    // A step that does not divide the target (or rounding in the sum) would pass it and show
    // more than the target; the last value shown is the target itself.
    c = std::min(c + step, desiredCount);
    Write(c);
    co_await engine::NextFrame();
  }
}

void SmoothCount::Write(float c) {
  if (auto* text = gameObject().GetComponent<engine::Text>())
    text->text = std::to_string(static_cast<long long>(std::llround(c)));
}

void SmoothCount::Register(engine::Registry& registry) {
  registry.Add<SmoothCount>("SmoothCount")
      .Field("desiredCount", &SmoothCount::desiredCount)
      .Op("StartSmoothCount", &SmoothCount::StartSmoothCount);
}

}  // namespace game
