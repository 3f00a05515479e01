#pragma once
// The mobile truck crane that clears rocks off the road, from the kit's primitives: the truck
// (chassis, cab, wheels, outrigger beams), two stabiliser feet that slide up and down, the
// turning superstructure with its cabin and counterweight, the boom and its three telescopic
// sections (each sliding along the boom's +x), the hook block, and the skip the rocks are dropped
// into. Parts are built in the pose the level gives them at rest: boom flat along +x, sections in,
// feet up.

#include "engine/render/meshkit/MeshModel.h"

namespace game::art {

// Pivots, model space (metres): the rest pose of the crane's hierarchy in its level.
struct TruckCranePivots {
  static constexpr float kFootX = -4.2f, kFootY = 0.5f, kFootZ = 1.6f;
  static constexpr float kBodyX = -2.0f, kBodyY = 1.55f;
  static constexpr float kBoomY = 2.8f;  // the boom's foot, above the body's pivot
  static constexpr float kSection2 = 4.61f, kSection3 = 0.66f, kSection4 = 0.51f;  // along the boom
  static constexpr float kTip = 3.6f;                                              // the sheave, along the last section
};

engine::meshkit::MeshModel TruckCrane();

}  // namespace game::art
