#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/render/meshkit/Primitives.h"
#include "game/art/Vehicles.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

constexpr float kCarWidth = 1.8f;
constexpr float kWheelRadius = 0.32f;
constexpr float kBeltLine = 0.85f;  // where the glasshouse starts, metres above the road
constexpr float kRoofLine = 1.40f;

}  // namespace

namespace {

// Wheels, lamps and indicators, the same on every style: `half` is half the length, `width` the
// body's width, `lamps` the height of the head and brake lights.
void AddRunningGear(MeshModel& model, float half, float width, float lamps) {
  const float axle = half - 0.75f;
  const float x = width * 0.5f - 0.13f;
  const struct {
    const char* name;
    glm::vec3 at;
  } wheels[] = {{"WheelFrontLeft", {-x, kWheelRadius, -axle}},
                {"WheelFrontRight", {x, kWheelRadius, -axle}},
                {"WheelRearLeft", {-x, kWheelRadius, axle}},
                {"WheelRearRight", {x, kWheelRadius, axle}}};
  for (const auto& w : wheels) {
    MeshBuilder b;
    b.Append(Cylinder(kWheelRadius, 0.22f, 12), AtTurned(w.at, glm::half_pi<float>(), {0, 0, 1}), palette::kTyre);
    model.AddPart(w.name, b, w.at);
  }
  MeshBuilder head;
  MeshBuilder brake;
  const float lampX = width * 0.5f - 0.28f;
  for (float side : {-lampX, lampX}) {
    head.Append(Box({0.32f, 0.12f, 0.04f}), At({side, lamps, -half - 0.02f}), palette::kHeadlight);
    brake.Append(Box({0.30f, 0.12f, 0.04f}), At({side, lamps + 0.04f, half + 0.02f}), palette::kBrakeLight);
  }
  model.AddPart("Headlights", head, {0, lamps, -half});
  model.AddPart("BrakeLights", brake, {0, lamps + 0.04f, half});
  // One part per side, front and rear lamp together: they blink for a turn or for the hazards.
  const float edge = width * 0.5f - 0.07f;
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder blinker;
    blinker.Append(Box({0.14f, 0.1f, 0.05f}), At({side * edge, lamps, -half - 0.02f}), palette::kIndicator);
    blinker.Append(Box({0.14f, 0.1f, 0.05f}), At({side * edge, lamps + 0.16f, half + 0.02f}), palette::kIndicator);
    model.AddPart(side < 0 ? "IndicatorLeft" : "IndicatorRight", blinker, {side * edge, lamps, 0});
  }
}

MeshModel Van(const glm::vec4& paint) {
  constexpr float kLength = 5.0f, kWidth = 1.95f, kRoof = 2.15f;
  const float half = kLength * 0.5f;
  MeshModel model{"Van", {}};
  MeshBuilder body;
  // A tall load box behind the cab, whose raked glass stands on a short bonnet.
  constexpr float kCabBack = -0.6f, kSill = 1.05f;
  body.Append(BevelledBox({kWidth, kRoof - 0.3f, half - kCabBack}, 0.08f),
              At({0, 0.3f + (kRoof - 0.3f) * 0.5f, (half + kCabBack) * 0.5f}), paint);
  body.Append(BevelledBox({kWidth, kSill - 0.3f, kCabBack + half}, 0.08f),
              At({0, 0.3f + (kSill - 0.3f) * 0.5f, (kCabBack - half) * 0.5f}), paint);
  MeshBuilder windows;
  const std::vector<glm::vec2> cab{
      {-half + 0.9f, kSill}, {kCabBack, kSill}, {kCabBack, kRoof - 0.02f}, {-half + 1.45f, kRoof - 0.02f}};
  windows.Append(Prism(cab, kWidth - 0.06f), glm::mat4(1.0f), palette::kGlass);
  model.AddPart("Body", body, glm::vec3(0.0f));
  model.AddPart("Windows", windows, glm::vec3(0.0f));
  AddRunningGear(model, half, kWidth, 0.75f);
  return model;
}

}  // namespace

MeshModel Car(CarStyle style, const glm::vec4& paint) {
  if (style == CarStyle::Van) return Van(paint);
  const bool sedan = style == CarStyle::Sedan;
  const float length = sedan ? 4.6f : 4.0f;
  const float half = length * 0.5f;
  MeshModel model{sedan ? "Sedan" : "Hatchback", {}};

  MeshBuilder body;
  body.Append(BevelledBox({kCarWidth, kBeltLine - 0.25f, length}, 0.08f), At({0, (kBeltLine + 0.25f) * 0.5f, 0}),
              paint);
  // The glasshouse in side view: a raked windscreen, then a steep hatch or a sloping boot lid.
  const float rearFoot = sedan ? 1.25f : half - 0.05f;
  const float rearTop = sedan ? 0.85f : half - 0.25f;
  const std::vector<glm::vec2> cabin{
      {-0.95f, kBeltLine}, {rearFoot, kBeltLine}, {rearTop, kRoofLine}, {-0.15f, kRoofLine}};
  MeshBuilder windows;
  windows.Append(Prism(cabin, kCarWidth - 0.2f), glm::mat4(1.0f), palette::kGlass);
  body.Append(Box({kCarWidth - 0.24f, 0.05f, rearTop + 0.1f}), At({0, kRoofLine + 0.025f, (rearTop - 0.15f) * 0.5f}),
              paint);
  model.AddPart("Body", body, glm::vec3(0.0f));
  model.AddPart("Windows", windows, glm::vec3(0.0f));
  AddRunningGear(model, half, kCarWidth, 0.68f);
  return model;
}

}  // namespace game::art
