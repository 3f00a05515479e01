#pragma once
// A low-poly person about 1.75 m tall, standing on y = 0 and facing -z. Parts: "Head", "Torso",
// "ArmLeft", "ArmRight" (pivots at the shoulders), "LegLeft", "LegRight" (pivots at the hips), so a
// walk swings the limbs about x at their pivots.

#include <glm/glm.hpp>

#include "engine/render/meshkit/MeshModel.h"

namespace game::art {

// `clothing` colours the torso and arms; legs and head keep neutral tones.
engine::meshkit::MeshModel Person(const glm::vec4& clothing);

}  // namespace game::art
