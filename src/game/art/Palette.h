/*
 * Holds the colours shared by the mesh builders as red, green, blue and alpha from 0 to 1.
 * Builders pass them along with a shape when they append it to a mesh. Several unrelated models
 * share one entry, so changing a tone here recolours them together.
 */
#pragma once
// The kit's colours. Paint-carrying parts (bus and car bodies) come out
// in the paint asked for; the rest use these bright, flat tones.

#include <glm/glm.hpp>

namespace game::art {

namespace palette {
inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The one entry with alpha below 1; bus-stop-sized panes and building windows alike take their
// see-through look from it.
inline const glm::vec4 kGlass{0.35f, 0.55f, 0.70f, 0.55f};  // translucent blue-grey
inline const glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
inline const glm::vec4 kHub{0.75f, 0.76f, 0.78f, 1.0f};
inline const glm::vec4 kTrim{0.20f, 0.21f, 0.23f, 1.0f};
inline const glm::vec4 kSeat{0.20f, 0.35f, 0.65f, 1.0f};
inline const glm::vec4 kHeadlight{1.0f, 0.97f, 0.85f, 1.0f};
inline const glm::vec4 kIndicator{1.0f, 0.60f, 0.05f, 1.0f};
inline const glm::vec4 kBrakeLight{0.90f, 0.08f, 0.06f, 1.0f};
inline const glm::vec4 kSkin{0.93f, 0.75f, 0.60f, 1.0f};
inline const glm::vec4 kTrunk{0.45f, 0.30f, 0.18f, 1.0f};
inline const glm::vec4 kLeaf{0.30f, 0.68f, 0.25f, 1.0f};
inline const glm::vec4 kPine{0.16f, 0.48f, 0.28f, 1.0f};
inline const glm::vec4 kConcrete{0.78f, 0.76f, 0.72f, 1.0f};
inline const glm::vec4 kRoof{0.55f, 0.25f, 0.20f, 1.0f};
inline const glm::vec4 kMetal{0.55f, 0.57f, 0.60f, 1.0f};
inline const glm::vec4 kSignal{0.10f, 0.10f, 0.10f, 1.0f};
// Serves both as a lamp colour (traffic light, crossing, police bar) and as plain paint on sign
// edges and barrier stripes.
inline const glm::vec4 kRed{0.90f, 0.10f, 0.08f, 1.0f};
inline const glm::vec4 kAmber{1.0f, 0.70f, 0.05f, 1.0f};
inline const glm::vec4 kGreen{0.15f, 0.85f, 0.30f, 1.0f};
inline const glm::vec4 kOrange{1.0f, 0.45f, 0.05f, 1.0f};
inline const glm::vec4 kSignBlue{0.10f, 0.35f, 0.80f, 1.0f};
inline const glm::vec4 kRock{0.55f, 0.53f, 0.50f, 1.0f};
inline const glm::vec4 kCraneYellow{0.98f, 0.75f, 0.10f, 1.0f};
}  // namespace palette

}  // namespace game::art
