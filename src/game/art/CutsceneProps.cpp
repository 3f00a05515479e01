/*
 * Assembles each cutscene prop from primitives into a single mesh, so a prop has no separately
 * moving parts. Each function fills its own MeshBuilder and returns the built mesh, sharing
 * nothing but the colours. Details are boxes slightly thicker than the surface they cross, which
 * keeps their faces from coinciding and flickering.
 */
#include "game/art/CutsceneProps.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {
const glm::vec4 kLivery{0.10f, 0.36f, 0.62f, 1.0f};
const glm::vec4 kWindowBand{0.12f, 0.16f, 0.22f, 1.0f};
}  // namespace

engine::Mesh Airplane() {
  MeshBuilder b;
  const float axisY = 2.6f;
  const glm::vec3 alongZ{1, 0, 0};
  // Cylinders stand along y, so a quarter turn about x lays them along the fuselage.
  const float quarter = glm::half_pi<float>();
  // Fuselage: a cylinder along z with a rounded nose and a tapering tail.
  b.Append(Cylinder(1.7f, 22.0f, 16), AtTurned({0, axisY, 0}, quarter, alongZ), palette::kWhite);
  // Centred on the cylinder's front end with the same radius, so half is buried and the other half
  // forms the nose.
  b.Append(Sphere(1.7f, 16, 8), At({0, axisY, 11.0f}), palette::kWhite);
  b.Append(Cone(1.7f, 6.0f, 16), AtTurned({0, axisY, -11.0f}, -quarter, alongZ), palette::kWhite);
  // The fuselage is 3.4 across, so a width of 3.44 lets the band show on both sides.
  b.Append(Box({3.44f, 0.35f, 19.0f}), At({0, axisY + 0.55f, 1.0f}), kWindowBand);
  b.Append(Box({1.6f, 0.5f, 1.2f}), At({0, axisY + 0.9f, 11.6f}), kWindowBand);
  b.Append(Box({3.46f, 0.25f, 22.0f}), At({0, axisY - 0.6f, 0}), kLivery);
  // Wings, engines and the tail.
  b.Append(Box({30.0f, 0.35f, 4.0f}), At({0, axisY - 0.9f, 0.5f}), palette::kMetal);
  for (float side : {-1.0f, 1.0f}) {
    b.Append(Cylinder(0.75f, 3.2f, 12), AtTurned({side * 5.5f, axisY - 1.8f, 1.8f}, quarter, alongZ), palette::kMetal);
    b.Append(Cylinder(0.78f, 0.3f, 12), AtTurned({side * 5.5f, axisY - 1.8f, 3.3f}, quarter, alongZ), kLivery);
  }
  b.Append(Box({10.0f, 0.25f, 2.5f}), At({0, axisY + 0.6f, -14.5f}), palette::kMetal);
  b.Append(Wedge({0.3f, 5.0f, 3.5f}), At({0, axisY + 3.2f, -14.8f}), kLivery);
  // Landing gear.
  b.Append(Cylinder(0.1f, 1.2f, 6), At({0, 0.9f, 8.5f}), palette::kMetal);
  // Turned about z so the axle runs along x. Each wheel's centre height equals its radius, which
  // puts the tyres on y = 0.
  b.Append(Cylinder(0.35f, 0.3f, 10), AtTurned({0, 0.35f, 8.5f}, quarter, {0, 0, 1}), palette::kTyre);
  for (float side : {-1.0f, 1.0f}) {
    b.Append(Cylinder(0.12f, 1.2f, 6), At({side * 2.4f, 0.9f, -0.5f}), palette::kMetal);
    b.Append(Cylinder(0.45f, 0.4f, 10), AtTurned({side * 2.4f, 0.45f, -0.5f}, quarter, {0, 0, 1}), palette::kTyre);
  }
  return b.Build();
}

Mesh Runway(float length, float width) {
  MeshBuilder b;
  b.Append(Box({width, 0.04f, length}), At({0, 0.02f, 0}), {0.24f, 0.25f, 0.27f, 1.0f});
  // Dashes of 12 m alternate with gaps of 12 m. A length of 100 starts them at -40, -16, 8 and 32;
  // a length of 20 or less gets none.
  for (float z = -length * 0.5f + 10.0f; z < length * 0.5f - 10.0f; z += 24.0f)
    b.Append(Box({0.6f, 0.05f, 12.0f}), At({0, 0.03f, z + 6.0f}), palette::kWhite);
  return b.Build();
}

Mesh ZebraStripe(float length) {
  MeshBuilder b;
  b.Append(Box({length, 0.02f, 0.5f}), At({0, 0.01f, 0}), palette::kWhite);
  return b.Build();
}

Mesh DoorLeaf() {
  MeshBuilder b;
  // Centred at half its width, so the leaf spans x from 0 to 1.4 and turning the mesh about y
  // swings it on its edge.
  b.Append(Box({1.4f, 2.4f, 0.08f}), At({0.7f, 1.2f, 0}), {0.36f, 0.22f, 0.12f, 1.0f});
  b.Append(Box({1.1f, 1.2f, 0.1f}), At({0.7f, 1.5f, 0}), palette::kGlass);
  // The knob sits on the -z face only, partly sunk into the leaf.
  b.Append(Sphere(0.05f, 6, 4), At({1.25f, 1.1f, -0.07f}), palette::kMetal);
  return b.Build();
}

Mesh SignBoard(const glm::vec4& color) {
  MeshBuilder b;
  b.Append(BevelledBox({6.0f, 1.2f, 0.2f}, 0.05f), At({0, 0.6f, 0}), color);
  // Slightly deeper than the board, so the stripe shows on both faces.
  b.Append(Box({5.4f, 0.2f, 0.22f}), At({0, 0.6f, 0}), palette::kWhite);
  return b.Build();
}

}  // namespace game::art
