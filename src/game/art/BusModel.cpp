// The city bus and the coach share one layout; a BusShape holds where they differ.
#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/BusParts.h"
#include "game/art/Vehicles.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

constexpr float kLength = 12.0f;
constexpr float kWidth = 2.55f;
constexpr float kHalfLength = kLength * 0.5f;
constexpr float kHalfWidth = kWidth * 0.5f;
constexpr float kSkin = 0.012f;  // glass and doors stand this far proud of the paint
// The kit's front is -z, so in the engine's left-handed axes the bus's right is -x: the doors are
// on that side, to the kerb of a road that keeps right, and the driver sits on the left (+x).
constexpr float kDoorSide = -1.0f;

struct BusShape {
  std::vector<glm::vec2> profile;  // side view (z, y), convex
  float floor;                     // cabin floor height
  float sill;                      // bottom of the body and of the door openings
  float windowBottom;
  float windowTop;
  float doorTop;
  float windshieldTop;
  float wheelRadius;
  float frontAxle;  // z of the axles
  float rearAxle;
  Span frontDoor;
  Span middleDoor;
  bool luggageBays;
  bool roofPod;  // the city bus carries its air conditioning on the roof
};

BusShape CityBusShape() {
  return {{{-kHalfLength, 0.30f},
           {kHalfLength, 0.30f},
           {kHalfLength, 3.00f},
           {kHalfLength - 0.15f, 3.10f},
           {-kHalfLength + 0.15f, 3.10f},
           {-kHalfLength, 2.95f}},
          0.35f,
          0.32f,
          1.15f,
          2.75f,
          2.75f,
          2.85f,
          0.50f,
          -3.30f,
          2.60f,
          {-5.75f, -4.45f},
          {0.00f, 1.30f},
          false,
          true};
}

BusShape CoachShape() {
  return {{{-kHalfLength, 0.45f},
           {kHalfLength, 0.45f},
           {kHalfLength, 3.05f},
           {kHalfLength - 0.10f, 3.20f},
           {-kHalfLength + 0.40f, 3.20f},
           {-kHalfLength, 2.40f}},
          1.30f,
          0.50f,
          1.55f,
          2.95f,
          2.75f,
          2.35f,
          0.52f,
          -3.40f,
          2.30f,
          {-5.70f, -4.70f},
          {3.30f, 4.20f},
          true,
          false};
}

void AddBody(MeshModel& model, const BusShape& s, const glm::vec4& paint) {
  MeshBuilder b;
  b.Append(Prism(s.profile, kWidth), glm::mat4(1.0f), paint);
  if (s.roofPod) b.Append(BevelledBox({1.8f, 0.1f, 3.2f}, 0.04f), At({0, 3.15f, 0.5f}), paint);
  for (float z : {-kHalfLength - 0.06f, kHalfLength + 0.06f})
    b.Append(BevelledBox({kWidth - 0.05f, 0.30f, 0.12f}, 0.04f), At({0, s.sill + 0.15f, z}), palette::kTrim);
  if (s.luggageBays) {
    // Bay doors between the axles on both sides, a shade darker than the paint.
    const glm::vec4 bay{paint.r * 0.8f, paint.g * 0.8f, paint.b * 0.8f, 1.0f};
    for (float x : {-kHalfWidth - kSkin * 0.5f, kHalfWidth + kSkin * 0.5f})
      for (float z : {-1.95f, -0.65f, 0.65f}) b.Append(Box({kSkin, 0.75f, 1.2f}), At({x, s.sill + 0.5f, z}), bay);
  }
  // Dark doorways behind the leaves, so an open door shows the way in rather than paint.
  for (const Span& door : {s.frontDoor, s.middleDoor})
    b.Append(Box({0.002f, s.doorTop - s.sill, door.to - door.from}),
             At({kDoorSide * (kHalfWidth + 0.001f), (s.doorTop + s.sill) * 0.5f, (door.from + door.to) * 0.5f}),
             palette::kTrim);
  model.AddPart("Body", b, glm::vec3(0.0f));
}

void AddWindows(MeshModel& model, const BusShape& s) {
  MeshBuilder b;
  const float height = s.windowTop - s.windowBottom;
  const float y = (s.windowTop + s.windowBottom) * 0.5f;
  auto pane = [&](float x, const Span& span) {
    if (span.to - span.from < 0.2f) return;
    b.Append(Box({kSkin, height, span.to - span.from - 0.1f}), At({x, y, (span.from + span.to) * 0.5f}),
             palette::kGlass);
  };
  const float first = -kHalfLength + 0.5f;
  const float last = kHalfLength - 0.4f;
  const float side = kHalfWidth + kSkin * 0.5f;
  for (const Span& span : Around(first, last, {s.frontDoor, s.middleDoor})) pane(kDoorSide * side, span);
  pane(-kDoorSide * side, {first, last});
  // A coach driver sits over the luggage deck, so its windscreen starts at the cabin floor.
  const float shieldBottom = std::max(s.sill + 0.7f, s.floor);
  b.Append(Box({kWidth - 0.25f, s.windshieldTop - shieldBottom, kSkin}),
           At({0, (s.windshieldTop + shieldBottom) * 0.5f, -kHalfLength - kSkin * 0.5f}), palette::kGlass);
  b.Append(Box({kWidth - 0.5f, 0.8f, kSkin}), At({0, s.windowTop - 0.5f, kHalfLength + kSkin * 0.5f}), palette::kGlass);
  model.AddPart("Windows", b, glm::vec3(0.0f));
}

// A door leaf filling `span` on the door side, hinged at its front edge so it swings outward.
void AddDoor(MeshModel& model, const std::string& name, const BusShape& s, const Span& span, const glm::vec4& paint) {
  MeshBuilder b;
  const float width = span.to - span.from;
  const float height = s.doorTop - s.sill;
  const float z = (span.from + span.to) * 0.5f;
  const float x = kDoorSide * (kHalfWidth + 0.005f);  // just proud of the doorway
  b.Append(BevelledBox({0.03f, height, width}, 0.01f), At({x, s.sill + height * 0.5f, z}), paint);
  b.Append(Box({kSkin, height * 0.6f, width * 0.75f}),
           At({x + kDoorSide * (0.015f + kSkin * 0.5f), s.sill + height * 0.6f, z}), palette::kGlass);
  model.AddPart(name, b, {kDoorSide * kHalfWidth, s.sill, span.from});
}

void AddWheels(MeshModel& model, const BusShape& s) {
  const float x = kHalfWidth - 0.22f;
  const struct {
    const char* name;
    float x;
    float z;
  } wheels[] = {{"WheelFrontLeft", -kDoorSide * x, s.frontAxle},
                {"WheelFrontRight", kDoorSide * x, s.frontAxle},
                {"WheelRearLeft", -kDoorSide * x, s.rearAxle},
                {"WheelRearRight", kDoorSide * x, s.rearAxle}};
  for (const auto& w : wheels) {
    MeshBuilder b;
    const glm::vec3 axle{w.x, s.wheelRadius, w.z};
    const glm::vec3 across{0, 0, 1};
    b.Append(Cylinder(s.wheelRadius, 0.32f, 14), AtTurned(axle, glm::half_pi<float>(), across), palette::kTyre);
    const float outside = w.x > 0 ? 0.17f : -0.17f;
    b.Append(Cylinder(s.wheelRadius * 0.55f, 0.02f, 10),
             AtTurned(axle + glm::vec3(outside, 0, 0), glm::half_pi<float>(), across), palette::kHub);
    model.AddPart(w.name, b, axle);
  }
}

void AddCabin(MeshModel& model, const BusShape& s) {
  MeshBuilder seats;
  const glm::vec3 cushion{0.42f, 0.10f, 0.42f};
  for (float z = s.frontDoor.to + 0.9f; z < kHalfLength - 0.6f; z += 0.8f) {
    for (float x : {-0.95f, -0.50f, 0.50f, 0.95f}) {
      // No seats across the middle door's standing area.
      if (x * kDoorSide > 0 && z > s.middleDoor.from - 0.4f && z < s.middleDoor.to + 0.4f) continue;
      seats.Append(Box(cushion), At({x, s.floor + 0.45f, z}), palette::kSeat);
      seats.Append(Box({0.42f, 0.55f, 0.08f}), At({x, s.floor + 0.78f, z + 0.2f}), palette::kSeat);
    }
  }
  model.AddPart("Seats", seats, glm::vec3(0.0f));

  // Across the aisle from the doors.
  AddDriverPlace(model, s.floor, -kDoorSide * 0.75f, -kHalfLength + 1.15f);
}

void AddLamps(MeshModel& model, const BusShape& s) {
  const float front = -kHalfLength - 0.02f;
  const float rear = kHalfLength + 0.02f;
  const float low = s.sill + 0.45f;
  const glm::vec3 lamp{0.30f, 0.16f, 0.04f};
  const glm::vec3 blinker{0.14f, 0.12f, 0.04f};
  AddLamp(model, "Headlights", {{-0.85f, low, front}, {0.85f, low, front}}, lamp, palette::kHeadlight);
  const float left = -kDoorSide;  // the driver's left, in the kit's space
  AddLamp(model, "IndicatorFrontLeft", {{left * 1.12f, low, front}}, blinker, palette::kIndicator);
  AddLamp(model, "IndicatorFrontRight", {{-left * 1.12f, low, front}}, blinker, palette::kIndicator);
  AddLamp(model, "IndicatorRearLeft", {{left * 1.05f, low + 0.3f, rear}}, blinker, palette::kIndicator);
  AddLamp(model, "IndicatorRearRight", {{-left * 1.05f, low + 0.3f, rear}}, blinker, palette::kIndicator);
  AddLamp(model, "BrakeLights", {{-1.05f, low + 0.1f, rear}, {1.05f, low + 0.1f, rear}}, {0.18f, 0.14f, 0.04f},
          palette::kBrakeLight);
}

// Two wiper arms resting along the foot of the windscreen, each turning about its pivot across the
// glass (about the kit's z, the windscreen's normal).
void AddWipers(MeshModel& model, const BusShape& s) {
  AddWiperPair(model, std::max(s.sill + 0.7f, s.floor), -kHalfLength - kSkin - 0.025f, 0.95f, -1.02f);
}

MeshModel Bus(const std::string& name, const BusShape& shape, const glm::vec4& paint) {
  MeshModel model{name, {}};
  AddBody(model, shape, paint);
  AddWindows(model, shape);
  AddDoor(model, "FrontDoor", shape, shape.frontDoor, paint);
  AddDoor(model, "MiddleDoor", shape, shape.middleDoor, paint);
  AddWheels(model, shape);
  AddCabin(model, shape);
  AddLamps(model, shape);
  AddWipers(model, shape);
  return model;
}

}  // namespace

MeshModel CityBus(const glm::vec4& paint) { return Bus("CityBus", CityBusShape(), paint); }

MeshModel Coach(const glm::vec4& paint) { return Bus("Coach", CoachShape(), paint); }

Mesh BusCabinLight() {
  // A strip along the ceiling of the city bus, from behind the driver to the back seats.
  MeshBuilder b;
  b.Append(Box({0.35f, 0.03f, 9.5f}), At({0, 2.92f, 0.3f}), palette::kWhite);
  return b.Build();
}

Mesh BusScreens() {
  // Three screens hanging from the city bus's ceiling over the aisle, facing the seats behind.
  MeshBuilder b;
  for (float z : {-2.6f, 0.6f, 3.6f}) b.Append(Box({0.62f, 0.36f, 0.03f}), At({0, 2.62f, z}), palette::kWhite);
  return b.Build();
}

Mesh HeadlightBeam() {
  // The pool of light a headlamp throws on the road ahead, 14 m long, widening as it goes, in
  // metre slices thin enough to read as one pool.
  MeshBuilder b;
  constexpr int kSlices = 14;
  for (int i = 0; i < kSlices; ++i) {
    const float along = static_cast<float>(i) + 0.5f;
    b.Append(Box({0.7f + 0.16f * static_cast<float>(i), 0.01f, 1.0f}), At({0, 0.0f, -(along + 0.5f)}), palette::kWhite);
  }
  return b.Build();
}

}  // namespace game::art
