#pragma once
// The animals of a herd that crosses the road: low-poly, standing on y = 0 and facing +z (the way
// walkers face, so they need no turned child). Parts: "Body" (with the head and tail), and the
// four legs "LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight" with their pivots at
// the hips, so a walk clip swings them about x.

#include <glm/glm.hpp>

#include "engine/render/meshkit/MeshModel.h"

namespace game::art {

// A cow about 1.4 m tall at the back; `coat` colours the body, its patches stay dark.
engine::meshkit::MeshModel Cow(const glm::vec4& coat);
// A camel about 2.3 m tall at the hump.
engine::meshkit::MeshModel Camel();

}  // namespace game::art
