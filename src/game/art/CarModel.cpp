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

MeshModel Car(CarStyle style, const glm::vec4& paint) {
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

  const float axle = half - 0.75f;
  const float x = kCarWidth * 0.5f - 0.13f;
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
  for (float side : {-0.62f, 0.62f}) {
    head.Append(Box({0.32f, 0.12f, 0.04f}), At({side, 0.68f, -half - 0.02f}), palette::kHeadlight);
    brake.Append(Box({0.30f, 0.12f, 0.04f}), At({side, 0.72f, half + 0.02f}), palette::kBrakeLight);
  }
  model.AddPart("Headlights", head, {0, 0.68f, -half});
  model.AddPart("BrakeLights", brake, {0, 0.72f, half});
  return model;
}

}  // namespace game::art
