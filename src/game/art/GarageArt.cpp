// The garage's rim sets and wraps, made in code.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/GarageBuses.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;

namespace {

struct RimStyle {
  glm::vec4 metal;
  int spokes;  // 0: a solid disc
  float dish;  // how far the rim's face sits in, share of the width
  float hub;   // share of the radius the rim face covers
};

const RimStyle kRims[] = {
    {{0.92f, 0.93f, 0.95f, 1}, 5, 0.05f, 0.70f},   // 1 chrome five-spoke
    {{0.95f, 0.75f, 0.20f, 1}, 8, 0.10f, 0.72f},   // 2 gold eight-spoke
    {{0.10f, 0.10f, 0.11f, 1}, 0, 0.02f, 0.68f},   // 3 black disc
    {{0.85f, 0.12f, 0.10f, 1}, 6, 0.08f, 0.66f},   // 4 red six-spoke
    {{0.15f, 0.45f, 0.90f, 1}, 10, 0.12f, 0.74f},  // 5 blue ten-spoke
    {{0.60f, 0.62f, 0.66f, 1}, 3, 0.00f, 0.78f},   // 6 steel tri-spoke turbine
};

using Pixel = std::function<glm::vec3(float u, float v)>;

std::shared_ptr<engine::Texture> Paint(const std::string& name, const Pixel& pixel) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = 256;
  texture->height = 128;
  texture->rgba.resize(static_cast<size_t>(texture->width * texture->height * 4));
  for (int y = 0; y < texture->height; ++y)
    for (int x = 0; x < texture->width; ++x) {
      const glm::vec3 c = glm::clamp(pixel((static_cast<float>(x) + 0.5f) / static_cast<float>(texture->width),
                                           (static_cast<float>(y) + 0.5f) / static_cast<float>(texture->height)),
                                     0.0f, 1.0f);
      std::uint8_t* px = &texture->rgba[static_cast<size_t>((y * texture->width + x) * 4)];
      px[0] = static_cast<std::uint8_t>(c.r * 255.0f);
      px[1] = static_cast<std::uint8_t>(c.g * 255.0f);
      px[2] = static_cast<std::uint8_t>(c.b * 255.0f);
      px[3] = 255;
    }
  return texture;
}

float Fract(float x) { return x - std::floor(x); }

// v = 0 is the bottom of the body's side, v = 1 its roof line.
glm::vec3 Stripes(float, float v) {
  const glm::vec3 base{0.96f, 0.96f, 0.97f};
  if (v > 0.20f && v < 0.30f) return {0.05f, 0.35f, 0.85f};
  if (v > 0.33f && v < 0.37f) return {0.95f, 0.70f, 0.05f};
  if (v > 0.88f) return {0.05f, 0.35f, 0.85f};
  return base;
}

glm::vec3 Flames(float u, float v) {
  // Tongues licking back from the front along the lower half, yellow into orange into red.
  const float tongue = 0.45f + 0.18f * std::sin(u * 38.0f) + 0.08f * std::sin(u * 91.0f + 1.3f);
  const float reach = std::clamp(1.0f - u * 1.6f, 0.0f, 1.0f);
  const float edge = tongue * reach + 0.05f;
  if (v < edge) {
    const float t = v / std::max(edge, 0.01f);
    return glm::mix(glm::vec3(1.0f, 0.85f, 0.1f), glm::vec3(0.9f, 0.12f, 0.04f), t);
  }
  return {0.08f, 0.08f, 0.10f};
}

glm::vec3 Skyline(float u, float v) {
  // Towers against a dusk sky; lit windows in the towers.
  const float column = std::floor(u * 24.0f);
  const float tall = 0.35f + 0.45f * Fract(std::sin(column * 12.9898f) * 43758.547f);
  const glm::vec3 sky = glm::mix(glm::vec3(0.98f, 0.55f, 0.25f), glm::vec3(0.25f, 0.15f, 0.45f), v);
  if (v < tall) {
    const bool window = Fract(u * 24.0f * 4.0f) > 0.5f && Fract(v * 18.0f) > 0.5f;
    return window ? glm::vec3(1.0f, 0.85f, 0.45f) : glm::vec3(0.10f, 0.10f, 0.16f);
  }
  return sky;
}

glm::vec3 Checks(float u, float v) {
  const bool dark = (static_cast<int>(u * 32.0f) + static_cast<int>(v * 8.0f)) % 2 == 0;
  if (v < 0.5f) return dark ? glm::vec3(0.06f, 0.06f, 0.06f) : glm::vec3(0.97f, 0.97f, 0.97f);
  return {0.85f, 0.10f, 0.10f};
}

glm::vec3 Gradient(float u, float v) {
  return glm::mix(glm::vec3(0.10f, 0.80f, 0.75f), glm::vec3(0.55f, 0.15f, 0.85f),
                  std::clamp(u * 0.7f + v * 0.3f, 0.0f, 1.0f));
}

glm::vec3 Waves(float u, float v) {
  const float wave = 0.35f + 0.08f * std::sin(u * 40.0f);
  if (v < wave - 0.06f) return {0.05f, 0.25f, 0.60f};
  if (v < wave) return {0.95f, 0.97f, 1.0f};
  return {0.45f, 0.80f, 0.95f};
}

}  // namespace

engine::Mesh RimWheel(int style) {
  const RimStyle& s = kRims[std::clamp(style, 1, 6) - 1];
  MeshBuilder b;
  const glm::vec3 across{0, 0, 1};
  b.Append(Cylinder(1.0f, 0.64f, 18), AtTurned({0, 0, 0}, glm::half_pi<float>(), across), palette::kTyre);
  for (float side : {-1.0f, 1.0f}) {
    // Just proud of the tyre's side wall (0.32 out), the dish set in only as far as the wall allows.
    const float face = side * (0.335f - s.dish * 0.05f);
    b.Append(Cylinder(s.hub, 0.03f, 16), AtTurned({face, 0, 0}, glm::half_pi<float>(), across),
             s.spokes == 0 ? s.metal : palette::kTrim);
    b.Append(Cylinder(0.16f, 0.06f, 10), AtTurned({face + side * 0.02f, 0, 0}, glm::half_pi<float>(), across), s.metal);
    for (int k = 0; k < s.spokes; ++k) {
      const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(s.spokes);
      glm::mat4 m = At({face + side * 0.025f, 0, 0});
      m = glm::rotate(m, angle, glm::vec3(1, 0, 0));
      m = glm::translate(m, glm::vec3(0, s.hub * 0.5f, 0));
      b.Append(Box({0.03f, s.hub * 0.95f, 0.09f}), m, s.metal);
    }
    // The rim's lip, a ring of metal at the tyre's bead.
    b.Append(Cylinder(s.hub + 0.05f, 0.02f, 16), AtTurned({face - side * 0.01f, 0, 0}, glm::half_pi<float>(), across),
             s.metal);
  }
  return b.Build("Rim" + std::to_string(style));
}

const std::vector<std::string>& WrapNames() {
  static const std::vector<std::string> names = {"WrapStripes", "WrapFlames",   "WrapSkyline",
                                                 "WrapChecks",  "WrapGradient", "WrapWaves"};
  return names;
}

std::shared_ptr<engine::Texture> Wrap(int index) {
  static const Pixel pixels[] = {Stripes, Flames, Skyline, Checks, Gradient, Waves};
  const int i = std::clamp(index, 0, static_cast<int>(WrapNames().size()) - 1);
  return Paint(WrapNames()[static_cast<size_t>(i)], pixels[i]);
}

engine::Mesh TurnPlatform() {
  // A low drum the bus on show turns on, with a lit rim so its edge reads against the floor.
  MeshBuilder b;
  b.Append(Cylinder(8.0f, 0.25f, 48), At({0, 0.125f, 0}), {0.22f, 0.23f, 0.26f, 1});
  b.Append(Cylinder(8.1f, 0.06f, 48), At({0, 0.03f, 0}), {0.95f, 0.75f, 0.2f, 1});
  b.Append(Cylinder(7.0f, 0.02f, 48), At({0, 0.255f, 0}), {0.32f, 0.33f, 0.37f, 1});
  return b.Build("TurnPlatform");
}

void RegisterGarageArt(engine::Assets& assets) {
  // One shared body material per catalogue bus: the garage's paints and wraps change it, and
  // every renderer of that bus's body shows the change.
  for (size_t i = 0; i < GarageBusNames().size(); ++i) {
    auto body = std::make_shared<engine::Material>("GarageBody" + std::to_string(i));
    body->SetFloat("_Shine", 0.85f);
    assets.materials().Add(body);
  }
  for (int i = 0; i < static_cast<int>(WrapNames().size()); ++i) assets.Add(Wrap(i));
  auto white = std::make_shared<engine::Texture>();
  white->name = "PlainWhite";
  white->width = 2;
  white->height = 2;
  white->rgba.assign(16, 255);
  assets.Add(white);
}

}  // namespace game::art
