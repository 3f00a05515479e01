/*
 * Builds the static and jointed scenery around the road: trees, buildings, rocks, signals,
 * barriers and a crane. Simple objects become one named mesh, while those with movable or
 * switchable pieces become models with a pivot for each part. Shapes that depend on sizes work out
 * their own counts of windows or stripes and then stretch the spacing to fit exactly. Rocks draw
 * their irregularity from a seeded hash instead of a stateful generator, so equal arguments give
 * equal shapes.
 */
#include "game/art/Scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

constexpr float kStorey = 3.0f;  // metres per floor

// A well-mixed 32-bit hash (splitmix style): the same numbers on every compiler and platform,
// which std's distributions do not promise.
std::uint32_t Mix(std::uint32_t x) {
  // The added constant keeps an input of 0 from staying 0 through the steps below. Unsigned
  // arithmetic wraps by definition, and each step can be undone, so two different inputs never
  // give the same result.
  x += 0x9e3779b9u;
  x = (x ^ (x >> 16)) * 0x85ebca6bu;
  x = (x ^ (x >> 13)) * 0xc2b2ae35u;
  return x ^ (x >> 16);
}

float Unit(std::uint32_t seed, std::uint32_t index) {
  // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the result runs
  // from 0 up to but not including 1. The index is mixed before the seed is added, so neighbouring
  // seeds and indices do not simply line up.
  return static_cast<float>(Mix(seed * 7919u + Mix(index)) >> 8) / static_cast<float>(1u << 24);
}

// Rows of windows, one per storey, along the facade of `length` that stands `offset` from the
// centre on the `sign` side of z (alongX) or of x.
void FacadeWindows(MeshBuilder& b, float length, float height, float offset, bool alongX, float sign) {
  // At least one column, then the pitch is stretched to fill the wall: 8 m gives 3 columns 2.67 m
  // apart, and 10 m gives 4 at 2.5 m.
  const int columns = std::max(1, static_cast<int>(length / 2.5f));
  const int floors = std::max(1, static_cast<int>(height / kStorey));
  const float pitch = length / static_cast<float>(columns);
  for (int f = 0; f < floors; ++f) {
    const float y = kStorey * static_cast<float>(f) + 1.6f;
    // Takes effect where the floor count was raised to 1 for a very low building: below 2.3 m the
    // window would not fit under the roof, so the wall stays blank.
    if (y + 0.7f > height) break;
    for (int c = 0; c < columns; ++c) {
      const float along = -length * 0.5f + pitch * (static_cast<float>(c) + 0.5f);
      const glm::vec3 size = alongX ? glm::vec3(pitch * 0.55f, 1.3f, 0.04f) : glm::vec3(0.04f, 1.3f, pitch * 0.55f);
      // Panes are 4 cm thick and centred 2 cm outside the wall, so the back is flush with the wall
      // and the front stands clear of it.
      const glm::vec3 at =
          alongX ? glm::vec3(along, y, sign * (offset + 0.02f)) : glm::vec3(sign * (offset + 0.02f), y, along);
      b.Append(Box(size), At(at), palette::kGlass);
    }
  }
}

}  // namespace

Mesh Tree(int variant) {
  MeshBuilder b;
  // Wraps numbers outside 1 to 3, and the extra + 3 handles the negative remainders of C++.
  // Variant 4 gives the first tree, and 0 gives the third.
  switch (((variant - 1) % 3 + 3) % 3) {
    case 0:
      b.Append(Cylinder(0.15f, 2.0f, 6), At({0, 1.0f, 0}), palette::kTrunk);
      b.Append(Sphere(1.4f, 8, 5), At({0, 3.0f, 0}), palette::kLeaf);
      b.Append(Sphere(0.9f, 7, 4), At({0.6f, 3.9f, 0.3f}), palette::kLeaf);
      break;
    case 1:
      b.Append(Cylinder(0.14f, 1.4f, 6), At({0, 0.7f, 0}), palette::kTrunk);
      for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        // Three tiers narrow from radius 1.5 to 0.8 m. Their bases are 1.1 m apart and the cones 2
        // m tall, so each tier overlaps the next by 0.9 m.
        b.Append(Cone(1.5f - 0.35f * f, 2.0f, 7), At({0, 1.2f + 1.1f * f, 0}), palette::kPine);
      }
      break;
    default:
      b.Append(Cylinder(0.12f, 1.6f, 6), At({0, 0.8f, 0}), palette::kTrunk);
      b.Append(Capsule(0.8f, 3.2f, 7, 4), At({0, 4.0f, 0}), palette::kLeaf);
      break;
  }
  // The name uses the wrapped number, so variant 4 is also called "Tree1".
  return b.Build("Tree" + std::to_string(((variant - 1) % 3 + 3) % 3 + 1));
}

Mesh Building(float width, float depth, float height) {
  MeshBuilder b;
  b.Append(Box({width, height, depth}), At({0, height * 0.5f, 0}), palette::kConcrete);
  // A facade's offset is half of the building's other dimension: the walls that run along x stand
  // half the depth out, and those along z half the width.
  FacadeWindows(b, width, height, depth * 0.5f, true, -1.0f);
  FacadeWindows(b, width, height, depth * 0.5f, true, 1.0f);
  FacadeWindows(b, depth, height, width * 0.5f, false, -1.0f);
  FacadeWindows(b, depth, height, width * 0.5f, false, 1.0f);
  // The roof slab and the box on it come on top of `height`, so the whole building is 1.5 m taller
  // than asked for.
  b.Append(Box({width + 0.3f, 0.3f, depth + 0.3f}), At({0, height + 0.15f, 0}), palette::kRoof);
  b.Append(Box({width * 0.3f, 1.2f, depth * 0.3f}), At({0, height + 0.9f, 0}), palette::kMetal);
  return b.Build("Building");
}

Mesh TrafficCone() {
  MeshBuilder b;
  b.Append(Box({0.38f, 0.04f, 0.38f}), At({0, 0.02f, 0}), palette::kOrange);
  b.Append(Cone(0.15f, 0.46f, 10), At({0, 0.04f, 0}), palette::kOrange);
  // At the band's middle the cone's radius is about 0.091 m, so a radius of 0.095 m lets the white
  // show.
  b.Append(Cylinder(0.095f, 0.07f, 10), At({0, 0.22f, 0}), palette::kWhite);
  return b.Build("Cone");
}

// Makes a distorted sphere from rings of points running from the top pole to the bottom one.
// `size` is the diameter before the distortion and the flattening.
Mesh Rock(std::uint32_t seed, float size) {
  const int segments = 7;
  const int rings = 5;
  const float radius = size * 0.5f;
  std::vector<std::vector<glm::vec3>> grid;
  std::uint32_t index = 0;
  for (int r = 0; r <= rings; ++r) {
    const float lat = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    // The poles have a single point, since a whole ring there would collapse onto one spot.
    const int count = (r == 0 || r == rings) ? 1 : segments;
    std::vector<glm::vec3> ring;
    for (int s = 0; s < count; ++s) {
      // The shift is less than half a step, so the points keep their order around the ring and the
      // surface does not fold over itself.
      const float a =
          glm::two_pi<float>() * (static_cast<float>(s) + 0.5f * Unit(seed, index)) / static_cast<float>(segments);
      // Scales the distance by 0.75 to just under 1.25. The offset of 1000 keeps these numbers
      // apart from the angles', whose indices stop at 29.
      const float jitter = 0.75f + 0.5f * Unit(seed, index + 1000u);
      ++index;
      // With the 0.6 flattening and the 0.45 lift below, the bottom pole ends between ground level
      // and 0.3 of the radius under it: at most 0.3 m for a rock of size 2.
      const glm::vec3 dir{std::sin(lat) * std::cos(a), std::cos(lat), std::sin(lat) * std::sin(a)};
      // Flattened so it sits like a boulder; its lowest point rests a little into the ground.
      ring.push_back(glm::vec3(dir.x, dir.y * 0.6f, dir.z) * radius * jitter + glm::vec3(0, radius * 0.45f, 0));
    }
    grid.push_back(ring);
  }
  MeshBuilder b;
  b.SetColor(palette::kRock);
  EmitRings(b, grid, glm::vec3(0, radius * 0.45f, 0));
  return b.Build("Rock");
}

MeshModel TrafficLight() {
  MeshModel model{"TrafficLight", {}};
  MeshBuilder pole;
  pole.Append(Cylinder(0.07f, 3.0f, 8), At({0, 1.5f, 0}), palette::kMetal);
  model.AddPart("Pole", pole, glm::vec3(0.0f));
  MeshBuilder head;
  head.Append(BevelledBox({0.36f, 1.0f, 0.25f}, 0.04f), At({0, 3.4f, 0}), palette::kSignal);
  // Dark lenses where the lamps sit, so an unlit lamp still reads as a lamp.
  for (float y : {3.72f, 3.4f, 3.08f})
    head.Append(Cylinder(0.11f, 0.012f, 10), AtTurned({0, y, -0.13f}, glm::half_pi<float>(), {1, 0, 0}),
                glm::vec4(0.18f, 0.18f, 0.2f, 1.0f));
  model.AddPart("Head", head, {0, 3.4f, 0});
  const struct {
    const char* name;
    float y;
    glm::vec4 color;
  } lamps[] = {
      {"LampRed", 3.72f, palette::kRed}, {"LampAmber", 3.4f, palette::kAmber}, {"LampGreen", 3.08f, palette::kGreen}};
  for (const auto& lamp : lamps) {
    MeshBuilder b;
    // A lamp reaches from z = -0.12 to -0.16 and so encloses the dark lens, whose face is at
    // -0.136. While the lamp part is drawn, the lens is hidden.
    const glm::vec3 at{0, lamp.y, -0.14f};
    b.Append(Cylinder(0.11f, 0.04f, 10), AtTurned(at, glm::half_pi<float>(), {1, 0, 0}), lamp.color);
    model.AddPart(lamp.name, b, at);
  }
  return model;
}

MeshModel Barrier(float length, const char* name) {
  MeshModel model{name, {}};
  MeshBuilder base;
  base.Append(BevelledBox({0.4f, 1.0f, 0.4f}, 0.05f), At({0, 0.5f, 0}), palette::kRed);
  model.AddPart("Base", base, glm::vec3(0.0f));
  MeshBuilder boom;
  const glm::vec3 hinge{0.0f, 0.9f, 0.0f};
  // At least two stripes, so both colours appear. A length of 3.3 m gives 6 stripes of 0.55 m,
  // which fill the boom exactly.
  const int stripes = std::max(2, static_cast<int>(length / 0.5f));
  const float stripe = length / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    // The boom starts 0.2 m from the hinge, at the face of the 0.4 m wide base, so its far end is
    // at 0.2 + length.
    const float x = 0.2f + stripe * (static_cast<float>(i) + 0.5f);
    boom.Append(Box({stripe, 0.1f, 0.08f}), At(hinge + glm::vec3(x, 0, 0)),
                i % 2 == 0 ? palette::kRed : palette::kWhite);
  }
  // The hinge is the pivot, so a turn about z raises the boom from the base.
  model.AddPart("Boom", boom, hinge);
  return model;
}

MeshModel RoadSign() {
  MeshModel model{"RoadSign", {}};
  MeshBuilder pole;
  pole.Append(Cylinder(0.04f, 2.2f, 8), At({0, 1.1f, 0}), palette::kMetal);
  model.AddPart("Pole", pole, glm::vec3(0.0f));
  MeshBuilder plate;
  plate.Append(Cylinder(0.35f, 0.03f, 16), AtTurned({0, 2.2f, -0.06f}, glm::half_pi<float>(), {1, 0, 0}),
               palette::kSignBlue);
  model.AddPart("Plate", plate, {0, 2.2f, -0.06f});
  return model;
}

MeshModel Crane() {
  MeshModel model{"Crane", {}};
  MeshBuilder base;
  base.Append(BevelledBox({2.5f, 1.2f, 8.0f}, 0.1f), At({0, 1.1f, 0}), palette::kCraneYellow);
  base.Append(BevelledBox({2.3f, 1.6f, 1.6f}, 0.1f), At({0, 2.5f, -3.0f}), palette::kCraneYellow);
  base.Append(Box({2.2f, 0.8f, 0.04f}), At({0, 2.7f, -3.82f}), palette::kGlass);
  for (float z : {-2.6f, 0.0f, 2.6f})
    for (float x : {-1.0f, 1.0f})
      base.Append(Cylinder(0.5f, 0.4f, 12), AtTurned({x, 0.5f, z}, glm::half_pi<float>(), {0, 0, 1}), palette::kTyre);
  model.AddPart("Base", base, glm::vec3(0.0f));

  // The boom rises at 40 degrees towards +z; its tip is where the hook cable leaves.
  const glm::vec3 foot{0.0f, 2.0f, 2.0f};
  const float boomLength = 12.0f;
  const float angle = glm::radians(40.0f);
  // For these numbers the tip comes out near y = 9.7 and z = 11.2. Boom and hook both derive from
  // this direction, so a new angle or length moves them together.
  const glm::vec3 along{0.0f, std::sin(angle), std::cos(angle)};
  MeshBuilder boom;
  // The box lies along z and is centred halfway up the boom. A positive turn about x would dip its
  // +z end, hence the minus sign.
  boom.Append(Box({0.6f, 0.6f, boomLength}), AtTurned(foot + along * (boomLength * 0.5f), -angle, {1, 0, 0}),
              palette::kCraneYellow);
  model.AddPart("Boom", boom, foot);

  const glm::vec3 tip = foot + along * boomLength;
  MeshBuilder hook;
  hook.Append(Cylinder(0.02f, 3.0f, 4), At(tip + glm::vec3(0, -1.5f, 0)), palette::kTrim);
  hook.Append(Cone(0.25f, 0.4f, 6), AtTurned(tip + glm::vec3(0, -3.0f, 0), glm::pi<float>(), {1, 0, 0}),
              palette::kMetal);
  // The pivot is the boom's tip, where the 3 m cable starts, so a turn swings cable and hook
  // together.
  model.AddPart("Hook", hook, tip);
  return model;
}

}  // namespace game::art
