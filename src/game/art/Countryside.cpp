/*
 * Generates the ground meshes, snowy trees, a roof sign and the tiling ground textures from code
 * alone. The texture functions share one path: Painted calls a shader for every texel, the shader
 * reads Patches for a noise value, and Mixed turns that value into a colour between two tones. The
 * meshes are put together in a MeshBuilder, from raw triangles for the ground and from primitives
 * for the tree and sign. Noise depends only on coordinates and seed, so each run paints the same
 * pictures.
 */
#include "game/art/Countryside.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using engine::Mesh;
using engine::meshkit::At;
using engine::meshkit::MeshBuilder;

namespace {

constexpr float kPi = 3.14159265f;
const glm::vec4 kSnow{0.95f, 0.97f, 1.0f, 1.0f};

// Scrambles the bits so that neighbouring cells get unrelated values. The multiplications rely on
// unsigned wrap-around, so the type must stay unsigned.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Smooth value noise in 0..1 that tiles every `period` cells.
float Noise(float u, float v, int period, std::uint32_t seed) {
  const auto cell = [&](int x, int y) {
    // The remainder of a negative number is negative in C++, hence the second step: with period 4,
    // x = -1 gives -1, then 3. Cell 4 likewise becomes cell 0, which is what makes the noise tile.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // The products are signed, so the wrapped coordinates must stay small: with the largest period
    // used here, 16, x is at most 15 and the product still fits an int. The low 16 bits divided by
    // 65535 give 0 to 1 inclusive.
    return static_cast<float>(Mix(seed ^ Mix(static_cast<std::uint32_t>(x * 73856093 ^ y * 19349663))) & 0xffff) /
           65535.0f;
  };
  const int x0 = static_cast<int>(std::floor(u));
  const int y0 = static_cast<int>(std::floor(v));
  const float fx = u - static_cast<float>(x0);
  const float fy = v - static_cast<float>(y0);
  // Easing the fractions makes the slope zero at cell borders, so no creases show along the grid;
  // 0.25 becomes about 0.16.
  const float sx = fx * fx * (3.0f - 2.0f * fx);
  const float sy = fy * fy * (3.0f - 2.0f * fy);
  const float top = cell(x0, y0) + (cell(x0 + 1, y0) - cell(x0, y0)) * sx;
  const float bottom = cell(x0, y0 + 1) + (cell(x0 + 1, y0 + 1) - cell(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

// Two octaves, tiling over the texture: broad patches with finer grain inside.
float Patches(int x, int y, int size, std::uint32_t seed) {
  const float u = static_cast<float>(x) / static_cast<float>(size);
  const float v = static_cast<float>(y) / static_cast<float>(size);
  // Each scale equals its period, so the right and bottom edges continue into the left and top
  // ones; change both together. The weights add up to 1, which keeps the result in 0..1.
  return 0.65f * Noise(u * 4.0f, v * 4.0f, 4, seed) + 0.35f * Noise(u * 16.0f, v * 16.0f, 16, seed + 1);
}

// `shade` takes texel coordinates and returns a colour, which is stored as opaque RGBA bytes, row
// by row.
template <class Shade>
std::shared_ptr<engine::Texture> Painted(const char* name, int size, Shade shade) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  texture->rgba.resize(static_cast<size_t>(size * size * 4));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Clamping comes before the byte conversion because converting an out-of-range float to an
      // integer is undefined.
      const glm::vec3 c = glm::clamp(shade(x, y), glm::vec3(0.0f), glm::vec3(1.0f));
      std::uint8_t* px = &texture->rgba[static_cast<size_t>((y * size + x) * 4)];
      px[0] = static_cast<std::uint8_t>(c.r * 255.0f);
      px[1] = static_cast<std::uint8_t>(c.g * 255.0f);
      px[2] = static_cast<std::uint8_t>(c.b * 255.0f);
      px[3] = 255;
    }
  return texture;
}

// Clamps `t`, so callers can stretch a noise value past 0..1 to get flat areas of either colour.
glm::vec3 Mixed(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }

}  // namespace

Mesh Hill() {
  MeshBuilder b;
  constexpr int kRings = 7;
  constexpr int kSides = 14;
  constexpr float kTiles = 6.0f;
  // A bell: flat at the foot so it meets the field, round at the top.
  const auto point = [&](int ring, int side) {
    const float r = 0.5f * static_cast<float>(ring) / kRings;
    const float a = 2.0f * kPi * static_cast<float>(side) / kSides;
    // Height falls from 1 at the centre through 0.5 at r = 0.25 to 0 at the rim, with no slope at
    // either end.
    const float h = 0.5f + 0.5f * std::cos(kPi * r / 0.5f);
    return glm::vec3(r * std::cos(a), h, r * std::sin(a));
  };
  // The texture is projected straight down, so x from -0.5 to 0.5 maps to 0 to 6.
  const auto uv = [&](const glm::vec3& p) { return glm::vec2(p.x + 0.5f, p.z + 0.5f) * kTiles; };
  b.SetColor(palette::kWhite);
  for (int ring = 0; ring < kRings; ++ring)
    for (int side = 0; side < kSides; ++side) {
      const glm::vec3 a = point(ring, side), c = point(ring + 1, side);
      const glm::vec3 d = point(ring + 1, side + 1), e = point(ring, side + 1);
      // Wound to face up and out as seen from above.
      b.Triangle(a, d, c, uv(a), uv(d), uv(c));
      // On ring 0 all points meet at the summit, so this second triangle would have no area.
      if (ring > 0) b.Triangle(a, e, d, uv(a), uv(e), uv(d));
    }
  return b.Build("Hill");
}

Mesh GrassField() {
  MeshBuilder b;
  constexpr float kTiles = 40.0f;
  b.SetColor(palette::kWhite);
  const glm::vec3 a{-0.5f, 0, -0.5f}, c{0.5f, 0, -0.5f}, d{0.5f, 0, 0.5f}, e{-0.5f, 0, 0.5f};
  // Both triangles share the diagonal a-d and are wound counter-clockwise seen from above, so they
  // face up.
  b.Triangle(a, d, c, {0, 0}, {kTiles, kTiles}, {kTiles, 0});
  b.Triangle(a, e, d, {0, 0}, {0, kTiles}, {kTiles, kTiles});
  return b.Build("GrassField");
}

Mesh SnowTree(int variant) {
  MeshBuilder b;
  // Odd positive variants give the round crown and the rest the cones; the mesh name follows the
  // same test, so 3 is named like 1.
  if (variant % 2 == 1) {
    b.Append(engine::meshkit::Cylinder(0.15f, 2.0f, 6), At({0, 1.0f, 0}), palette::kTrunk);
    b.Append(engine::meshkit::Sphere(1.4f, 8, 5), At({0, 2.9f, 0}), palette::kPine);
    // The snow lies on the crown's top half.
    b.Append(engine::meshkit::Sphere(1.3f, 8, 4), At({0, 3.35f, 0}) * glm::scale(glm::mat4(1.0f), {1.0f, 0.7f, 1.0f}),
             kSnow);
    b.Append(engine::meshkit::Sphere(0.9f, 7, 4), At({0.6f, 3.9f, 0.3f}), kSnow);
  } else {
    b.Append(engine::meshkit::Cylinder(0.14f, 1.4f, 6), At({0, 0.7f, 0}), palette::kTrunk);
    for (int i = 0; i < 3; ++i) {
      const float f = static_cast<float>(i);
      // The tiers shrink as they rise: radii 1.5, 1.15 and 0.8 at heights 1.2, 2.3 and 3.4.
      b.Append(engine::meshkit::Cone(1.5f - 0.35f * f, 2.0f, 7), At({0, 1.2f + 1.1f * f, 0}), palette::kPine);
      // A white cap a little smaller and higher on every tier leaves a dark green fringe.
      b.Append(engine::meshkit::Cone(1.2f - 0.3f * f, 1.4f, 7), At({0, 1.55f + 1.1f * f, 0}), kSnow);
    }
  }
  return b.Build("SnowTree" + std::to_string(variant % 2 == 1 ? 1 : 2));
}

Mesh SchoolSign() {
  using engine::meshkit::Box;
  const glm::vec4 yellow{0.98f, 0.80f, 0.10f, 1.0f};
  const glm::vec4 black{0.08f, 0.08f, 0.09f, 1.0f};
  MeshBuilder b;
  for (const float x : {-0.8f, 0.8f}) b.Append(Box({0.06f, 0.2f, 0.06f}), At({x, 0.1f, 0}), black);
  b.Append(Box({2.3f, 0.62f, 0.06f}), At({0, 0.5f, 0}), black);
  // Thicker than the black board, so it stands 0.02 proud on both faces, and smaller, so a black
  // border remains. The figures below are 0.12 deep to stand out from it in turn.
  b.Append(Box({2.16f, 0.5f, 0.1f}), At({0, 0.5f, 0}), yellow);
  // Two children holding hands, four times: a head and a body each, on both faces.
  for (int i = 0; i < 4; ++i) {
    const float x = -0.75f + 0.5f * static_cast<float>(i);
    for (const float dx : {-0.08f, 0.08f}) {
      b.Append(Box({0.07f, 0.07f, 0.12f}), At({x + dx, 0.64f, 0}), black);
      b.Append(Box({0.09f, 0.2f, 0.12f}), At({x + dx, 0.46f, 0}), black);
    }
    // The bodies leave a gap of 0.07 between them; this bar is 0.12 wide and overlaps both,
    // joining the hands.
    b.Append(Box({0.12f, 0.03f, 0.12f}), At({x, 0.48f, 0}), black);
  }
  return b.Build("SchoolSign");
}

std::shared_ptr<engine::Texture> GrassJungle() {
  return Painted("GrassJungle", 128, [](int x, int y) {
    const float p = Patches(x, y, 128, 11);
    // The stretch makes noise below about 0.08 fully dark and above about 0.92 fully light.
    return Mixed({0.26f, 0.52f, 0.18f}, {0.45f, 0.68f, 0.26f}, p * 1.2f - 0.1f);
  });
}

std::shared_ptr<engine::Texture> GrassSnow() {
  return Painted("GrassSnow", 128, [](int x, int y) {
    const float p = Patches(x, y, 128, 23);
    // Drifts: white with blue-grey hollows.
    return Mixed({0.80f, 0.85f, 0.92f}, {0.98f, 0.99f, 1.0f}, p * 1.4f - 0.1f);
  });
}

std::shared_ptr<engine::Texture> MountainJungle() {
  return Painted("MountainJungle", 128, [](int x, int y) {
    const float p = Patches(x, y, 128, 37);
    const glm::vec3 green = Mixed({0.22f, 0.45f, 0.16f}, {0.36f, 0.58f, 0.22f}, p);
    // Earth starts at a blend of 0 where p is 0.72 and is complete at 0.92, so its patches have no
    // hard edge.
    return p > 0.72f ? Mixed(green, {0.48f, 0.42f, 0.33f}, (p - 0.72f) * 5.0f) : green;
  });
}

std::shared_ptr<engine::Texture> MountainSnow() {
  return Painted("MountainSnow", 128, [](int x, int y) {
    const float p = Patches(x, y, 128, 41);
    const glm::vec3 snow = Mixed({0.84f, 0.88f, 0.95f}, {0.99f, 1.0f, 1.0f}, p);
    // Grey rock shows through where the snow is thin.
    return p < 0.28f ? Mixed({0.45f, 0.46f, 0.5f}, snow, p / 0.28f) : snow;
  });
}

void RegisterCountrysideTextures(engine::Assets& assets) {
  assets.Add(GrassJungle());
  assets.Add(GrassSnow());
  assets.Add(MountainJungle());
  assets.Add(MountainSnow());
}

}  // namespace game::art
