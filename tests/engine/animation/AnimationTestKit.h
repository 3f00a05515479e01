#pragma once
// Pieces the animation tests share: a component that counts the events it receives, and clips
// that slide a child along Z.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace testing_support {

// Receives animation events by name, as a game component would.
struct EventProbe : engine::Component {
  std::vector<double> hits;  // scaled game time of each Hit
  std::vector<int> values;
  void Hit() { hits.push_back(time().time()); }
  void HitWith(int value) { values.push_back(value); }
};

inline void RegisterEventProbe(engine::Registry& registry) {
  registry.Add<EventProbe>("EventProbe").Op("Hit", &EventProbe::Hit).Op("HitWith", &EventProbe::HitWith);
}

// A clip of `length` seconds that moves child `path` from z = 0 to z = `distance`.
inline std::shared_ptr<engine::AnimationClip> SlideClip(const std::string& name, float length, float distance,
                                                        const std::string& path = "Leaf") {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->AddTrack(path, engine::AnimatedProperty::LocalPosition,
                 {{0.0f, glm::vec3(0.0f)}, {length, glm::vec3(0.0f, 0.0f, distance)}});
  return clip;
}

}  // namespace testing_support
