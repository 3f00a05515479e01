/*
 * Builds the fuel station and bus wash pieces from primitives. Things that stay whole are returned
 * as one mesh, while the pump and the gantry are models whose parts carry their own pivots. Part
 * shapes are placed in model coordinates, and a moving part's pivot repeats the point it was built
 * around, so the two must be changed together. Brush is the shared piece: it is made around the
 * origin, then placed three times in the gantry.
 */
#include "game/art/Roadside.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

const glm::vec4 kPumpRed{0.86f, 0.12f, 0.10f, 1.0f};
const glm::vec4 kDisplay{0.10f, 0.85f, 0.35f, 1.0f};
const glm::vec4 kBristle{0.12f, 0.45f, 0.95f, 1.0f};
const glm::vec4 kBristleLight{0.55f, 0.80f, 1.0f, 1.0f};
const glm::vec4 kWater{0.70f, 0.88f, 1.0f, 0.65f};

// An upright brush of `radius` and `height` centred on its axis: rings of bristle tufts in two
// blues, so that its turning shows.
Mesh Brush(float radius, float height) {
  MeshBuilder b;
  b.Append(Cylinder(0.06f, height + 0.3f, 8), At({0, 0, 0}), palette::kMetal);
  const int tufts = 10;
  for (int i = 0; i < tufts; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(tufts);
    // Tufts are centred at 0.6 of the radius and 0.8 of it long, so they reach from 0.2 of the
    // radius to the full radius.
    const glm::vec3 at{std::cos(a) * radius * 0.6f, 0.0f, std::sin(a) * radius * 0.6f};
    // A positive turn about y carries +x toward -z, hence -a to point the tuft outward. The tuft
    // count must stay even for the two blues to alternate all the way round.
    b.Append(Box({radius * 0.8f, height, 0.12f}), AtTurned(at, -a, {0, 1, 0}), i % 2 == 0 ? kBristle : kBristleLight);
  }
  return b.Build();
}

}  // namespace

MeshModel FuelPump() {
  MeshModel model{"FuelPump", {}};
  MeshBuilder cabinet;
  cabinet.Append(BevelledBox({1.3f, 0.2f, 2.8f}, 0.04f), At({0, 0.1f, 0}), palette::kConcrete);
  cabinet.Append(BevelledBox({0.7f, 1.9f, 0.9f}, 0.06f), At({0, 1.15f, 0}), palette::kWhite);
  cabinet.Append(Box({0.74f, 0.35f, 0.94f}), At({0, 2.0f, 0}), kPumpRed);
  cabinet.Append(Box({0.02f, 0.5f, 0.6f}), At({-0.36f, 1.45f, 0}), palette::kSignal);
  cabinet.Append(Box({0.12f, 0.25f, 0.2f}), At({-0.4f, 1.0f, 0.2f}), palette::kTrim);  // the holster
  model.AddPart("Cabinet", cabinet, glm::vec3(0.0f));

  MeshBuilder display;
  // The bar spans z = -0.25 to 0.25 and its pivot is the -0.25 end, so scaling along z leaves that
  // end in place. It lies just in front of the dark panel, which would otherwise hide it.
  display.Append(Box({0.02f, 0.3f, 0.5f}), At({-0.38f, 1.45f, 0.0f}), kDisplay);  // model space
  model.AddPart("Display", display, {-0.38f, 1.45f, -0.25f});

  // The hose sags from the holster to the nozzle held out at the bus's side.
  MeshBuilder nozzle;
  const glm::vec3 from{-0.45f, 1.0f, 0.2f};
  const glm::vec3 to{-1.9f, 1.25f, 0.2f};
  const int links = 8;
  for (int i = 0; i < links; ++i) {
    // Links sit at the middles of eight equal steps. They are about 0.18 m apart along x and 0.2 m
    // long, so they overlap in that direction.
    const float s = (static_cast<float>(i) + 0.5f) / static_cast<float>(links);
    glm::vec3 p = from + (to - from) * s;
    // The half sine is zero at both ends and largest midway, so the hose hangs up to 0.45 m below
    // the straight line yet still meets holster and nozzle.
    p.y -= 0.45f * std::sin(glm::pi<float>() * s);
    nozzle.Append(Box({0.2f, 0.07f, 0.07f}), At(p), palette::kTyre);
  }
  nozzle.Append(Box({0.3f, 0.14f, 0.1f}), At(to), palette::kSignal);
  nozzle.Append(Box({0.22f, 0.05f, 0.05f}), At(to + glm::vec3(-0.24f, 0.02f, 0)), palette::kMetal);
  model.AddPart("Nozzle", nozzle, glm::vec3(0.0f));
  return model;
}

Mesh Canopy(float width, float depth, const glm::vec4& band, bool bothSides) {
  MeshBuilder b;
  const float clear = 5.2f;
  // Side pillars stand 0.4 m in from the roof's edges, and pillar pairs 1.5 m in from its ends. A
  // depth of 3 m or less would bring a pair together or cross it over.
  const float edge = width * 0.5f - 0.4f;
  for (float x : bothSides ? std::vector<float>{-edge, edge} : std::vector<float>{0.0f})
    for (float z : {-depth * 0.5f + 1.5f, depth * 0.5f - 1.5f})
      b.Append(Box({0.35f, clear, 0.35f}), At({x, clear * 0.5f, z}), palette::kWhite);
  b.Append(BevelledBox({width, 0.35f, depth}, 0.05f), At({0, clear + 0.175f, 0}), palette::kWhite);
  // The band is 3 cm larger than the slab on each side and starts 2.5 cm below its top, which
  // hides the seam.
  b.Append(Box({width + 0.06f, 0.45f, depth + 0.06f}), At({0, clear + 0.55f, 0}), band);
  return b.Build();
}

Mesh MarkerArrow() {
  MeshBuilder b;
  // The cone grows upward from its base, so half a turn about x at 0.9 m puts the tip on the
  // ground. The shaft continues from 0.9 to 1.8 m.
  b.Append(Cone(0.6f, 0.9f, 16), AtTurned({0, 0.9f, 0}, glm::pi<float>(), {1, 0, 0}), palette::kWhite);
  b.Append(Cylinder(0.25f, 0.9f, 12), At({0, 1.35f, 0}), palette::kWhite);
  return b.Build();
}
MeshModel WashGantry() {
  MeshModel model{"WashGantry", {}};
  MeshBuilder frame;
  for (float x : {-2.45f, 2.45f}) {
    frame.Append(BevelledBox({0.3f, 4.4f, 0.5f}, 0.04f), At({x, 2.2f, 0}), palette::kMetal);
    frame.Append(Box({0.5f, 0.2f, 0.9f}), At({x, 0.1f, 0}), palette::kTrim);
  }
  frame.Append(BevelledBox({5.2f, 0.4f, 0.6f}, 0.04f), At({0, 4.4f, 0}), palette::kMetal);
  frame.Append(Box({5.2f, 0.12f, 0.62f}), At({0, 4.15f, 0}), palette::kSignBlue);
  for (float x : {-1.2f, 0.0f, 1.2f}) frame.Append(Box({0.15f, 0.15f, 0.15f}), At({x, 4.15f, -0.35f}), palette::kTrim);
  model.AddPart("Frame", frame, glm::vec3(0.0f));

  MeshBuilder left;
  // The brush is built around the origin and moved to the same point that serves as its pivot, so
  // it spins in place. Its bristles cover heights 0.25 to 3.25 m.
  left.Append(Brush(0.42f, 3.0f), At({-1.8f, 1.75f, 0.0f}));
  model.AddPart("BrushLeft", left, {-1.8f, 1.75f, 0.0f});
  MeshBuilder right;
  right.Append(Brush(0.42f, 3.0f), At({1.8f, 1.75f, 0.0f}));
  model.AddPart("BrushRight", right, {1.8f, 1.75f, 0.0f});
  MeshBuilder top;
  // The quarter turn about z lays the upright brush along x. With radius 0.35 m it reaches down to
  // 3.25 m, level with the top of the side brushes' bristles.
  top.Append(Brush(0.35f, 3.0f), AtTurned({0.0f, 3.6f, 0.0f}, glm::half_pi<float>(), {0, 0, 1}));
  model.AddPart("BrushTop", top, {0.0f, 3.6f, 0.0f});
  return model;
}

Mesh WaterSheet(float width, float height) {
  MeshBuilder b;
  const glm::vec3 a{-width * 0.5f, 0, 0}, c{width * 0.5f, 0, 0}, d{width * 0.5f, -height, 0},
      e{-width * 0.5f, -height, 0};
  // The texture repeats once a metre down the sheet; both faces, since it is seen from either side.
  const glm::vec2 ta{0, 0}, tc{1, 0}, td{1, height}, te{0, height};
  b.SetColor(palette::kWhite);
  // The first two triangles face +z. The next two use the same corners in reverse order and face
  // -z, with matching texture coordinates.
  b.Triangle(a, e, d, ta, te, td);
  b.Triangle(a, d, c, ta, td, tc);
  b.Triangle(a, d, e, ta, td, te);
  b.Triangle(a, c, d, ta, tc, td);
  return b.Build();
}

Mesh WaterDrop() {
  MeshBuilder b;
  b.Append(Capsule(0.05f, 0.3f, 6, 2), At({0, 0, 0}), kWater);
  return b.Build();
}

}  // namespace game::art
