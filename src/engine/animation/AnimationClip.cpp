/*
 * Turns a clip's keys into a pose. Sampling clamps the time, asks each track for its value there
 * and sets that value on the object found by the track's path. The search for a value relies on
 * keys being in time order, which AddTrack sees to; code that fills `tracks` directly has to sort
 * the keys itself.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

glm::vec3 AnimationTrack::ValueAt(float seconds) const {
  if (keys.empty()) return glm::vec3(0.0f);
  if (seconds <= keys.front().time) return keys.front().value;
  if (seconds >= keys.back().time) return keys.back().value;
  // First key after `seconds`; the one before it exists because of the checks above.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), seconds, [](float t, const AnimationKey& k) { return t < k.time; });
  // A key exactly at `seconds` already counts as reached, and once past several keys with the same
  // time the last of them counts. With value 0 at 1 s and 10 at 3 s, sampling at 1.5 s gives f =
  // 0.25 and a value of 2.5.
  auto prev = next - 1;
  if (property == AnimatedProperty::Active) return prev->value;
  const float span = next->time - prev->time;
  const float f = span > 0.0f ? (seconds - prev->time) / span : 1.0f;
  return prev->value + (next->value - prev->value) * f;
}

AnimationTrack& AnimationClip::AddTrack(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  tracks.push_back(AnimationTrack{std::move(path), property, std::move(keys)});
  return tracks.back();
}

AnimationEvent& AnimationClip::AddEvent(float seconds, std::string function, std::vector<nlohmann::json> args) {
  AnimationEvent event;
  event.time = seconds;
  event.function = std::move(function);
  event.args = std::move(args);
  // Goes in after events of the same time, so those keep the order they were added in. The
  // returned reference holds only until `events` is next changed.
  auto at = std::upper_bound(events.begin(), events.end(), seconds,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  return *events.insert(at, std::move(event));
}

float AnimationClip::LastKeyTime() const {
  float last = 0.0f;
  for (const auto& track : tracks)
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  for (const auto& event : events) last = std::max(last, event.time);
  return last;
}

void AnimationClip::Sample(Transform& root, float seconds) const {
  // std::clamp needs an upper bound no lower than the lower one, so a negative length is treated
  // as 0.
  const float t = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
  for (const auto& track : tracks) {
    if (track.keys.empty()) continue;
    Transform* target = track.path.empty() ? &root : root.Find(track.path);
    if (target == nullptr) continue;
    const glm::vec3 v = track.ValueAt(t);
    switch (track.property) {
      case AnimatedProperty::LocalPosition: target->SetLocalPosition(v); break;
      case AnimatedProperty::LocalEulerAngles: target->SetLocalEulerAngles(v); break;
      case AnimatedProperty::LocalScale: target->SetLocalScale(v); break;
      case AnimatedProperty::Active: {
        GameObject& object = target->gameObject();
        const bool show = v.x >= 0.5f;
        if (object.activeSelf() != show) object.SetActive(show);
        break;
      }
    }
  }
}

}  // namespace engine
