#pragma once
// The road rules' scenery: the railway (track, locomotive, wagons, the crossing's warning sign),
// the toll booth and the plaza's roof, the speed-limit sign, the police car's light bar and the
// glow of a lit signal lamp. Sizes in metres, standing on y = 0. The train's vehicles run along +x
// (the locomotive's nose at x = 0, the body behind it), as the track does.

#include <glm/glm.hpp>
#include "engine/assets/AssetTypes.h"

namespace game::art {

constexpr float kTrackSegment = 20.0f;  // one RailTrack mesh along x, centred
constexpr float kLocomotiveLength = 16.0f;
constexpr float kWagonLength = 14.0f;

// Two rails 1.5 m apart on sleepers and a gravel bed, kTrackSegment long along x.
engine::Mesh RailTrack();
// A diesel locomotive from x = -kLocomotiveLength to its nose at x = 0, cab at the nose.
engine::Mesh Locomotive();
// A passenger wagon from x = -kWagonLength to 0, windows along both sides.
engine::Mesh Wagon();
// A cross of two white boards edged red on a post, facing -z, with two red warning lamps.
engine::Mesh CrossingSign();
// A small cabin with a window all round and a flat roof, 2 m by 2.6 m.
engine::Mesh TollBooth();
// A white round plate with a red ring on a post, facing -z at 2.4 m: the number is drawn on it.
engine::Mesh SpeedSign();
// A bar of a red and a blue lamp, to sit on a car's roof.
engine::Mesh PoliceLights();
// The glow of a lit lamp: a flat disc facing -z, drawn without shading.
engine::Mesh LampGlare(const glm::vec4& color);

}  // namespace game::art
