/*
 * Builds the railway, toll and sign scenery as single meshes by appending coloured primitives to a
 * MeshBuilder. Overlaps of a few centimetres or millimetres decide which colour shows: a trim,
 * pane or plate is made slightly larger than what it covers, or set slightly ahead of it. The
 * locomotive and the wagon share their running gear through Bogies, and both extend from x = 0
 * toward negative x.
 */
#include "game/art/RoadRules.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

const glm::vec4 kGravel{0.50f, 0.47f, 0.43f, 1.0f};
const glm::vec4 kSleeper{0.36f, 0.27f, 0.20f, 1.0f};
const glm::vec4 kRail{0.62f, 0.63f, 0.66f, 1.0f};
const glm::vec4 kTrainRed{0.78f, 0.12f, 0.10f, 1.0f};
const glm::vec4 kTrainCream{0.95f, 0.90f, 0.78f, 1.0f};

// Facing -z: a disc whose axis is z.
glm::mat4 Facing(const glm::vec3& at) { return AtTurned(at, glm::half_pi<float>(), {1, 0, 0}); }

// Puts two four-wheeled bogies 2.5 m in from the ends of a vehicle spanning `from` to `to`, with
// `from` the smaller. For the locomotive, -16 to 0, they are centred at x = -13.5 and -2.5. The
// quarter turn about x lays the wheels' axes across the track, over the rails at z = -0.75 and
// 0.75.
void Bogies(MeshBuilder& b, float from, float to) {
  for (float x : {from + 2.5f, to - 2.5f})
    for (float dx : {-0.9f, 0.9f})
      for (float z : {-0.75f, 0.75f})
        b.Append(Cylinder(0.45f, 0.12f, 12), AtTurned({x + dx, 0.55f, z}, glm::half_pi<float>(), {1, 0, 0}),
                 palette::kTyre);
  b.Append(Box({to - from - 1.0f, 0.35f, 2.2f}), At({(from + to) * 0.5f, 1.05f, 0}), palette::kTrim);
}

}  // namespace

Mesh RailTrack() {
  MeshBuilder b;
  b.Append(Box({kTrackSegment, 0.12f, 3.2f}), At({0, 0.02f, 0}), kGravel);
  // The cast rounds down: 20 / 0.7 gives 28 sleepers, the first centred at x = -9.65 and the last
  // at 9.25, so none sticks out past the segment.
  const int sleepers = static_cast<int>(kTrackSegment / 0.7f);
  for (int i = 0; i < sleepers; ++i) {
    const float x = -kTrackSegment * 0.5f + 0.35f + 0.7f * static_cast<float>(i);
    b.Append(Box({0.25f, 0.1f, 2.5f}), At({x, 0.1f, 0}), kSleeper);
  }
  // The rails span heights 0.14 to 0.26 m and the sleepers reach 0.15 m, so the layers overlap and
  // no gap shows between them.
  for (float z : {-0.75f, 0.75f}) b.Append(Box({kTrackSegment, 0.12f, 0.08f}), At({0, 0.2f, z}), kRail);
  return b.Build();
}

Mesh Locomotive() {
  MeshBuilder b;
  const float back = -kLocomotiveLength;
  Bogies(b, back, 0.0f);
  // The hull runs from x = -15.5 to -3.5 and the cab from -3.7 to -0.3; the 0.2 m overlap closes
  // the joint.
  b.Append(BevelledBox({kLocomotiveLength - 4.0f, 2.6f, 2.9f}, 0.15f),
           At({back + 0.5f + (kLocomotiveLength - 4.0f) * 0.5f, 2.5f, 0}), kTrainRed);
  // The cab at the nose, a little taller, with its windscreen ahead and windows at the sides.
  b.Append(BevelledBox({3.4f, 3.1f, 3.0f}, 0.2f), At({-2.0f, 2.75f, 0}), kTrainRed);
  b.Append(Box({0.06f, 1.0f, 2.4f}), At({-0.28f, 3.4f, 0}), palette::kGlass);
  for (float z : {-1.52f, 1.52f}) b.Append(Box({1.6f, 0.9f, 0.04f}), At({-2.0f, 3.4f, z}), palette::kGlass);
  // At 3.02 m wide the band stands 1 cm outside the cab's sides and 6 cm outside the hull's, so it
  // shows along both.
  b.Append(Box({kLocomotiveLength - 1.0f, 0.3f, 3.02f}), At({back + kLocomotiveLength * 0.5f, 1.55f, 0}), kTrainCream);
  for (float z : {-0.9f, 0.9f})
    b.Append(Cylinder(0.18f, 0.06f, 10), AtTurned({-0.28f, 1.9f, z}, glm::half_pi<float>(), {0, 0, 1}),
             palette::kHeadlight);
  return b.Build();
}

Mesh Wagon() {
  MeshBuilder b;
  const float back = -kWagonLength;
  Bogies(b, back, 0.0f);
  b.Append(BevelledBox({kWagonLength - 0.6f, 2.7f, 2.9f}, 0.2f), At({back * 0.5f, 2.55f, 0}), kTrainCream);
  b.Append(Box({kWagonLength - 0.5f, 0.35f, 2.94f}), At({back * 0.5f, 1.6f, 0}), kTrainRed);
  b.Append(Box({kWagonLength - 0.5f, 0.2f, 2.94f}), At({back * 0.5f, 3.75f, 0}), kTrainRed);
  const int windows = 6;
  for (int i = 0; i < windows; ++i) {
    // Six equal bays fill the length left after 1.6 m at either end: 10.8 / 6 = 1.8 m apart, with
    // centres from x = -11.5 to -2.5. Panes 1.3 m wide leave 0.5 m between them.
    const float x = back + 1.6f + (kWagonLength - 3.2f) * (static_cast<float>(i) + 0.5f) / windows;
    for (float z : {-1.47f, 1.47f}) b.Append(Box({1.3f, 0.8f, 0.04f}), At({x, 2.75f, z}), palette::kGlass);
  }
  return b.Build();
}

Mesh CrossingSign() {
  MeshBuilder b;
  b.Append(Cylinder(0.06f, 3.2f, 8), At({0, 1.6f, 0}), palette::kMetal);
  // The angles are 45 degrees either way in radians. The white board is smaller than the red one
  // and its face lies about 1 cm nearer -z, which leaves the red as an edge.
  for (float turn : {0.7854f, -0.7854f}) {
    b.Append(Box({1.5f, 0.26f, 0.03f}), AtTurned({0, 2.9f, -0.08f}, turn, {0, 0, 1}), palette::kRed);
    b.Append(Box({1.4f, 0.17f, 0.035f}), AtTurned({0, 2.9f, -0.09f}, turn, {0, 0, 1}), palette::kWhite);
  }
  b.Append(Box({0.9f, 0.14f, 0.1f}), At({0, 2.2f, -0.05f}), palette::kSignal);
  for (float x : {-0.4f, 0.4f}) b.Append(Cylinder(0.12f, 0.05f, 10), Facing({x, 2.2f, -0.12f}), palette::kRed);
  return b.Build();
}

Mesh TollBooth() {
  MeshBuilder b;
  b.Append(Box({2.4f, 0.3f, 3.0f}), At({0, 0.15f, 0}), palette::kConcrete);
  b.Append(BevelledBox({2.0f, 1.1f, 2.6f}, 0.04f), At({0, 0.85f, 0}), palette::kWhite);
  // The glass block starts at 1.4 m, where the white wall ends, and is 1 cm larger on the sides.
  b.Append(Box({2.02f, 1.1f, 2.62f}), At({0, 1.95f, 0}), palette::kGlass);
  b.Append(BevelledBox({2.3f, 0.25f, 2.9f}, 0.05f), At({0, 2.62f, 0}), palette::kSignBlue);
  // Yellow and black bumpers at both ends against stray cars.
  for (float z : {-1.6f, 1.6f}) b.Append(Box({2.2f, 0.9f, 0.2f}), At({0, 0.6f, z}), palette::kCraneYellow);
  return b.Build();
}

Mesh SpeedSign() {
  MeshBuilder b;
  b.Append(Cylinder(0.05f, 2.4f, 8), At({0, 1.2f, 0}), palette::kMetal);
  b.Append(Cylinder(0.55f, 0.04f, 24), Facing({0, 2.4f, -0.06f}), palette::kRed);
  // The white disc's face is 1.5 cm ahead of the red one's, leaving a red ring 0.12 m wide.
  b.Append(Cylinder(0.43f, 0.05f, 24), Facing({0, 2.4f, -0.07f}), palette::kWhite);
  return b.Build();
}

Mesh PoliceLights() {
  MeshBuilder b;
  b.Append(Box({1.1f, 0.08f, 0.3f}), At({0, 0.04f, 0}), palette::kTrim);
  b.Append(BevelledBox({0.48f, 0.14f, 0.26f}, 0.03f), At({-0.27f, 0.15f, 0}), palette::kRed);
  b.Append(BevelledBox({0.48f, 0.14f, 0.26f}, 0.03f), At({0.27f, 0.15f, 0}), palette::kSignBlue);
  return b.Build();
}

Mesh LampGlare(const glm::vec4& color) {
  MeshBuilder b;
  // The alpha of `color` is ignored; the halo has its own.
  const glm::vec4 soft{color.r, color.g, color.b, 0.45f};
  b.Append(Cylinder(0.26f, 0.01f, 18), Facing({0, 0, 0}), soft);
  // The core is the colour pulled toward white, so a channel of 0 becomes 0.6 and 1 stays 1. Its
  // face sits just ahead of the halo's.
  b.Append(Cylinder(0.15f, 0.012f, 18), Facing({0, 0, -0.005f}), glm::vec4(glm::vec3(color) * 0.4f + 0.6f, 1.0f));
  return b.Build();
}

}  // namespace game::art
