#pragma once
// A keyframed animation: tracks that move, turn, scale or show parts of an object (a door leaf, a
// wheel, a barrier arm) and events that call operations at set times (a tyre comes off, a train
// has passed). Clips are shared: the Animator's states and the Animation player refer to them.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/ActionList.h"

namespace engine {

class Transform;

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Active };

struct AnimationKey {
  float time = 0.0f;      // seconds from the clip's start
  glm::vec3 value{0.0f};  // Active: x >= 0.5 means shown
};

struct AnimationTrack {
  std::string path;  // child path from the animated object ("Door/Leaf"); empty for the object itself
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // by time

  // Linear between keys, held before the first and after the last; Active steps at each key.
  glm::vec3 ValueAt(float seconds) const;
};

struct AnimationEvent {
  float time = 0.0f;  // seconds from the clip's start
  // Called by name on every component of the animated object that offers it (registry operations).
  std::string function;
  std::vector<nlohmann::json> args;
  // Wired calls; a call without a bound target finds it by path from the animated object
  // (an empty path is the object itself), then from the scene root.
  ActionList actions;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;    // how the Animation player wraps it (an Animator state says for itself)
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  // Adds a track of linear keys; keys are sorted by time.
  AnimationTrack& AddTrack(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);
  AnimationEvent& AddEvent(float seconds, std::string function, std::vector<nlohmann::json> args = {});
  // The latest key or event time: a length for clips that do not give one.
  float LastKeyTime() const;

  // Poses `root` and its children as the clip is at `seconds` (clamped to 0..length). Tracks whose
  // child is missing are skipped.
  void Sample(Transform& root, float seconds) const;
};

}  // namespace engine
