/*
 * Builds the tyre-change tools, the two tyres and the food bits as single meshes, each from a few
 * coloured primitives appended to a MeshBuilder. The origin of each mesh is its pivot, so the
 * offsets decide how a part turns or slides when its object is moved. Cylinders stand along y
 * until a quarter turn about kAcross lays them along x.
 */
#include "game/art/TyreTools.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

constexpr float kWheelRadius = 0.5f;
constexpr float kTyreWidth = 0.32f;
const glm::vec3 kAxle{1.0f, 0.0f, 0.0f};
const glm::vec3 kAcross{0.0f, 0.0f, 1.0f};

}  // namespace

Mesh JackBase() {
  MeshBuilder b;
  // The plate fills y 0 to 0.08 and the post stands on it up to 0.44, so the origin stays on the
  // ground.
  b.Append(Box({0.55f, 0.08f, 0.32f}), At({0, 0.04f, 0}), palette::kRed);
  b.Append(Box({0.10f, 0.36f, 0.10f}), At({0, 0.26f, 0}), palette::kRed);
  b.Append(Cylinder(0.05f, 0.12f, 8), AtTurned({0.05f, 0.12f, 0}, glm::half_pi<float>(), kAcross), palette::kMetal);
  return b.Build("JackBase");
}

Mesh JackHead() {
  MeshBuilder b;
  b.Append(Cylinder(0.035f, 0.3f, 8), At({0, 0.0f, 0}), palette::kMetal);
  b.Append(Box({0.26f, 0.05f, 0.26f}), At({0, 0.3f, 0}), palette::kTrim);
  return b.Build("JackHead");
}

Mesh JackHandle() {
  MeshBuilder b;
  // Centred half its length out, the 0.9 m bar starts at the pivot and ends at x = -0.9; the grip
  // overlaps that end.
  b.Append(Cylinder(0.025f, 0.9f, 8), AtTurned({-0.45f, 0, 0}, glm::half_pi<float>(), kAcross), palette::kMetal);
  b.Append(Cylinder(0.04f, 0.14f, 8), AtTurned({-0.92f, 0, 0}, glm::half_pi<float>(), kAcross), palette::kTrim);
  return b.Build("JackHandle");
}

Mesh ScrewDrill() {
  MeshBuilder b;
  // The bit runs from the tip at x = 0 back to -0.12, where the body begins.
  b.Append(Cylinder(0.015f, 0.12f, 6), AtTurned({-0.06f, 0, 0}, glm::half_pi<float>(), kAcross), palette::kMetal);
  b.Append(BevelledBox({0.26f, 0.13f, 0.11f}, 0.02f), At({-0.25f, 0, 0}), palette::kCraneYellow);
  b.Append(BevelledBox({0.08f, 0.22f, 0.09f}, 0.02f), At({-0.32f, -0.16f, 0}), palette::kTrim);
  return b.Build("ScrewDrill");
}

Mesh FlatTyre() {
  MeshBuilder b;
  // The sidewalls sag: a smaller round tyre over a wide, flattened patch where it meets the road.
  const float sag = 0.12f;
  // The radius shrinks by 0.04 and the centre rises by as much, so the top stays at 0.5, level
  // with the spare's.
  b.Append(Cylinder(kWheelRadius - 0.04f, kTyreWidth + 0.04f, 14),
           AtTurned({0, 0.04f, 0}, glm::half_pi<float>(), kAcross), palette::kTyre);
  b.Append(BevelledBox({kTyreWidth + 0.1f, 0.14f, 0.62f}, 0.05f), At({0, -(kWheelRadius - sag) + 0.07f, 0}),
           palette::kTyre);
  // The hub disc lies against the -x sidewall: half the widened tyre is 0.18, and the disc spans
  // 0.18 to 0.20 out. Changing the width above means changing this offset too.
  b.Append(Cylinder(kWheelRadius * 0.5f, 0.02f, 10),
           AtTurned({-(kTyreWidth * 0.5f + 0.03f), 0.04f, 0}, glm::half_pi<float>(), kAcross), palette::kHub);
  return b.Build("FlatTyre");
}

Mesh SpareTyre() {
  MeshBuilder b;
  b.Append(Cylinder(kWheelRadius, kTyreWidth, 14), AtTurned({0, 0, 0}, glm::half_pi<float>(), kAcross), palette::kTyre);
  b.Append(Cylinder(kWheelRadius * 0.55f, 0.02f, 10),
           AtTurned({-(kTyreWidth * 0.5f + 0.01f), 0, 0}, glm::half_pi<float>(), kAcross), palette::kHub);
  return b.Build("SpareTyre");
}

Mesh FoodBit(const glm::vec4& colour) {
  MeshBuilder b;
  b.Append(BevelledBox({0.09f, 0.09f, 0.09f}, 0.02f), At({0, 0, 0}), colour);
  return b.Build("FoodBit");
}

}  // namespace game::art
