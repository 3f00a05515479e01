/*
 * Builds one clip and a controller whose default state plays it, and adds both to the library.
 * Each bit gets its own position, scale and rotation tracks.
 */
#include "game/world/activities/OrderBurstAnimation.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

void OrderBurstAnimation::AddTo(engine::AnimationLibrary& library) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "OrderBurstClip";
  clip->length = kSeconds;
  for (int i = 0; i < kBits; ++i) {
    // Bits fan out evenly round the circle, every other one higher, in canvas units.
    const float a = 6.2831853f * static_cast<float>(i) / kBits;
    const float reach = i % 2 == 0 ? 150.0f : 100.0f;
    // The 60 lifts the whole ring: bit 0 ends at (150, 60), bit 2 at (0, 210) and bit 6 at (0,
    // -90).
    const glm::vec3 out{std::cos(a) * reach, std::sin(a) * reach + 60.0f, 0.0f};
    const std::string bit = "Bit" + std::to_string(i);
    // The bit is fully out at 0.84 s, then drifts 40 units up until 1.4 s.
    clip->AddTrack(bit, engine::AnimatedProperty::LocalPosition,
                   {{0.0f, {0, 0, 0}}, {kSeconds * 0.6f, out}, {kSeconds, out + glm::vec3(0, 40.0f, 0)}});
    clip->AddTrack(bit, engine::AnimatedProperty::LocalScale,
                   {{0.0f, {0.3f, 0.3f, 1}}, {0.25f, {1.2f, 1.2f, 1}}, {kSeconds, {0, 0, 1}}});
    clip->AddTrack(bit, engine::AnimatedProperty::LocalEulerAngles,
                   {{0.0f, {0, 0, 0}}, {kSeconds, {0, 0, i % 2 == 0 ? 200.0f : -200.0f}}});
  }
  library.Add(clip);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kController;
  // The state finds its clip by name, so this string must match clip->name.
  controller->AddState("Burst", "OrderBurstClip");
  controller->defaultState = "Burst";
  library.Add(controller);
}

}  // namespace game
