// The ten catalogue buses: one builder, a GarageShape per bus for where they differ.
#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/BusParts.h"
#include "game/art/GarageBuses.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;
using engine::Mesh;

namespace {

// Thickness of glass and thin panels, in metres. Windows and luggage bays are centred half of it
// outside the body's face, so their inner side meets the paint instead of sharing a plane with it.
constexpr float kSkin = 0.012f;
// Sign of x on the door side. The driver's place and the Left wheels and indicators take the
// opposite sign, so flipping this mirrors them together with the doors.
constexpr float kDoorSide = -1.0f;  // the kerb side, as the kit's buses (Vehicles.h)

// Measurements of one bus in metres: y is up from the road, z runs from -length / 2 at the front
// to length / 2 at the back. Shapes() fills it by position, so a field added or moved here has to
// be added or moved in all its rows.
struct GarageShape {
  std::string name;
  float length;
  float width;
  float height;
  float sill;          // bottom of the body
  float floor;         // cabin floor
  float windowBottom;  // the lower window row
  float windowTop;
  float upperBottom;  // a second row (double-decker), 0 for none
  float upperTop;
  float nose;  // length of a bonnet ahead of the windscreen (school bus), 0 for none
  float rake;  // how far the roof's front edge sits back of the front, metres
  float wheelRadius;
  float frontAxle;  // z of the axles, front negative
  float rearAxle;
  // Tested with > 0, as joint is, so neither can be placed at the bus's middle or ahead of it:
  // such a z reads as none.
  float middleAxle;  // a further axle drawn in the body (articulated bus), 0 for none
  float joint;       // z of an articulation bellows, 0 for none
  // Door spans are z ranges with from nearer the front than to; door widths are taken as to -
  // from, and from becomes the door's pivot.
  Span frontDoor;
  Span middleDoor;
  bool luggageBays;
  bool roofPod;      // air conditioning on the roof
  bool roofPacks;    // battery packs along the roof
  bool destination;  // a lit destination sign over the windscreen
  glm::vec4 trim;    // bumpers, skirts and pillars
};

// The row order is the catalogue index: GarageBusNames() and GarageBus() both read it, so moving a
// row changes which bus an index gives. The table is built at the first call and lives on, which
// lets callers keep references to its rows.
const std::vector<GarageShape>& Shapes() {
  static const std::vector<GarageShape> shapes = {
      {"TownBus",      12.0f,  2.55f, 3.1f,  0.32f, 0.35f,
       1.15f,          2.75f,  0,     0,     0,     0.15f,
       0.50f,          -3.30f, 2.60f, 0,     0,     {-5.75f, -4.45f},
       {0.00f, 1.30f}, false,  true,  false, true,  palette::kTrim},
      {"MetroBus",     12.2f,  2.55f, 3.2f,  0.30f, 0.34f,
       0.95f,          2.85f,  0,     0,     0,     0.35f,
       0.50f,          -3.40f, 2.70f, 0,     0,     {-5.85f, -4.55f},
       {0.20f, 1.60f}, false,  true,  false, true,  {0.10f, 0.10f, 0.12f, 1}},
      {"SchoolBus",    10.6f,  2.45f, 3.0f,  0.55f, 0.95f,
       1.55f,          2.55f,  0,     0,     1.5f,  0.20f,
       0.52f,          -2.95f, 2.45f, 0,     0,     {-3.70f, -2.80f},
       {2.80f, 3.60f}, false,  false, false, false, {0.12f, 0.12f, 0.12f, 1}},
      {"MiniBus",      7.6f,   2.25f, 2.75f, 0.38f, 0.45f,
       1.20f,          2.35f,  0,     0,     0.6f,  0.60f,
       0.42f,          -2.15f, 2.00f, 0,     0,     {-2.75f, -1.95f},
       {0.40f, 1.30f}, false,  false, false, false, {0.30f, 0.31f, 0.33f, 1}},
      {"HighwayCoach", 12.4f,  2.55f, 3.25f, 0.45f, 1.30f,
       1.55f,          2.95f,  0,     0,     0,     0.40f,
       0.52f,          -3.40f, 2.40f, 0,     0,     {-5.90f, -4.90f},
       {3.30f, 4.20f}, true,   false, false, true,  palette::kTrim},
      {"TouringCoach", 13.0f,  2.55f, 3.6f,  0.48f, 1.55f,
       1.80f,          3.35f,  0,     0,     0,     0.70f,
       0.54f,          -3.60f, 2.60f, 0,     0,     {-6.20f, -5.20f},
       {3.40f, 4.30f}, true,   false, false, true,  {0.08f, 0.08f, 0.10f, 1}},
      {"DoubleDecker", 11.2f, 2.55f, 4.3f,  0.32f,  0.35f,         1.15f, 2.05f, 2.55f,
       3.95f,          0,     0.10f, 0.50f, -3.20f, 2.50f,         0,     0,     {-5.35f, -4.15f},
       {0.20f, 1.40f}, false, false, false, true,   palette::kTrim},
      {"ArticulatedBus",
       16.0f,
       2.55f,
       3.1f,
       0.32f,
       0.35f,
       1.15f,
       2.75f,
       0,
       0,
       0,
       0.15f,
       0.50f,
       -5.20f,
       1.80f,
       6.2f,
       1.2f,
       {-7.75f, -6.45f},
       {-2.60f, -1.30f},
       false,
       true,
       false,
       true,
       {0.15f, 0.15f, 0.17f, 1}},
      {"AirportShuttle",
       11.0f,
       2.75f,
       3.0f,
       0.28f,
       0.30f,
       0.80f,
       2.70f,
       0,
       0,
       0,
       0.25f,
       0.46f,
       -3.10f,
       2.70f,
       0,
       0,
       {-5.15f, -3.75f},
       {-0.20f, 1.40f},
       false,
       true,
       false,
       false,
       {0.55f, 0.57f, 0.60f, 1}},
      {"ElectricBus",  12.0f,  2.55f, 3.2f, 0.30f, 0.33f,
       1.05f,          2.80f,  0,     0,    0,     0.55f,
       0.50f,          -3.30f, 2.70f, 0,    0,     {-5.75f, -4.45f},
       {0.00f, 1.30f}, false,  false, true, true,  {0.12f, 0.40f, 0.35f, 1}},
  };
  return shapes;
}

// Side, front and roof projections: u runs along the bus from its front, v up its side (and
// across the front and roof), so a wrap lies on the body the way a decal sheet would.
void ProjectUvs(Mesh& mesh, const GarageShape& s) {
  mesh.uvs.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3& p = mesh.positions[i];
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(1, 0, 0);
    const float along = (p.z + s.length * 0.5f) / s.length;
    // Nothing is clamped, so parts beyond the main body run past the 0 to 1 range: the top of
    // TownBus's roof pod, at 3.22 m, gives (3.22 - 0.32) / (3.1 - 0.32), about 1.04.
    const float up = (p.y - s.sill) / (s.height - s.sill);
    const float across = (p.x + s.width * 0.5f) / s.width;
    // The largest component of the normal picks the projection. A tie goes to the sides first,
    // then to the ends, so bevelled corners take the side's coordinates. Front and back squeeze
    // their width into a quarter of u to limit stretching of the picture.
    if (std::abs(n.x) >= std::max(std::abs(n.y), std::abs(n.z)))
      mesh.uvs[i] = {n.x > 0 ? along : 1.0f - along, up};  // both sides read from the front
    else if (std::abs(n.z) >= std::abs(n.y))
      mesh.uvs[i] = {across * 0.25f, up};
    else
      mesh.uvs[i] = {along, across};
  }
}

// Paint and fittings use two builders. Shell, bonnet and roof pod are built first and given their
// coordinates by ProjectUvs; only then is the result joined with the trim, so the projection never
// runs over bumpers, skirts or wheels. A new piece that should carry the wrap belongs in paint,
// before Build().
void AddBody(MeshModel& model, const GarageShape& s) {
  const float h = s.length * 0.5f;
  MeshBuilder paint;
  const float front = -h + s.nose;
  // The side outline as (z, y) points in order round the shell, extruded across the width. The
  // last two make the sloping front: TouringCoach, with a rake of 0.7, leaves the vertical at y =
  // 3.6 - 0.25 - 0.42 = 2.93 and meets the roof at z = -6.5 + 0.7 = -5.8.
  std::vector<glm::vec2> profile = {{-h + s.nose, s.sill},      {h, s.sill},
                                    {h, s.height - 0.12f},      {h - 0.15f, s.height},
                                    {front + s.rake, s.height}, {front, s.height - 0.25f - s.rake * 0.6f}};
  paint.Append(Prism(profile, s.width), glm::mat4(1.0f), palette::kWhite);
  if (s.nose > 0.0f)  // a bonnet over the engine ahead of the windscreen
    paint.Append(BevelledBox({s.width - 0.3f, 1.05f, s.nose + 0.1f}, 0.08f),
                 At({0, s.sill + 0.55f, -h + s.nose * 0.5f}), palette::kWhite);
  if (s.roofPod)
    paint.Append(BevelledBox({1.8f, 0.12f, 3.2f}, 0.04f), At({0, s.height + 0.06f, 0.5f}), palette::kWhite);
  Mesh body = paint.Build();
  ProjectUvs(body, s);
  MeshBuilder b;
  b.Append(body, glm::mat4(1.0f));
  for (float z : {-h + s.nose - 0.06f, h + 0.06f})
    b.Append(BevelledBox({s.width - 0.05f, 0.30f, 0.12f}, 0.04f), At({0, s.sill + 0.15f, z}), s.trim);
  // The skirt stands 0.01 m proud of each side. Its centre moves back by half the nose because the
  // shell behind a bonnet runs from -h + nose to h, whose middle is nose / 2.
  b.Append(Box({s.width + 0.02f, 0.12f, s.length - s.nose - 0.3f}), At({0, s.sill + 0.06f, s.nose * 0.5f}), s.trim);
  // Three bays a side, 1.2 m long at a pitch of 1.3 m, leave 0.1 m between lids and cover z from
  // -2.55 to 1.25, clear of both coaches' wheels.
  if (s.luggageBays) {
    for (float x : {-s.width * 0.5f - kSkin * 0.5f, s.width * 0.5f + kSkin * 0.5f})
      for (float z : {-1.95f, -0.65f, 0.65f}) b.Append(Box({kSkin, 0.75f, 1.2f}), At({x, s.sill + 0.5f, z}), s.trim);
  }
  if (s.roofPacks)
    for (float z : {-2.5f, 0.0f, 2.5f})
      b.Append(BevelledBox({2.0f, 0.28f, 2.1f}, 0.06f), At({0, s.height + 0.14f, z}), s.trim);
  if (s.destination)
    b.Append(Box({s.width * 0.7f, 0.26f, kSkin}), At({0, s.height - 0.2f, front + s.rake * 0.2f - kSkin}),
             palette::kAmber);
  // Five slabs 0.1 m thick and 0.2 m apart: a joint at 1.2 puts their centres at 0.8 to 1.6. They
  // are wider than the skirt so they show over it, and as part of the one rigid body they don't
  // bend.
  if (s.joint > 0.0f)  // the articulation's bellows, dark folds across the body
    for (int k = 0; k < 5; ++k)
      b.Append(Box({s.width + 0.03f, s.height - s.sill - 0.1f, 0.1f}),
               At({0, (s.height + s.sill) * 0.5f, s.joint - 0.4f + 0.2f * static_cast<float>(k)}), s.trim);
  // These wheels are merged into the body and get no part or pivot of their own, so they can't be
  // spun like the four from AddWheels.
  if (s.middleAxle > 0.0f)
    for (float x : {-1.0f, 1.0f})
      b.Append(Cylinder(s.wheelRadius, 0.32f, 14),
               AtTurned({x * (s.width * 0.5f - 0.22f), s.wheelRadius, s.middleAxle}, glm::half_pi<float>(), {0, 0, 1}),
               palette::kTyre);
  // A dark panel behind each door stands for the opening once the leaf moves away. It is only
  // 0.002 m proud, so the closed leaf, 0.02 m proud, hides it. Its top must match the one in
  // AddDoor.
  for (const Span& door : {s.frontDoor, s.middleDoor}) {
    const float top = std::min(s.windowTop, s.height - 0.3f);
    b.Append(Box({0.002f, top - s.sill, door.to - door.from}),
             At({kDoorSide * (s.width * 0.5f + 0.001f), (top + s.sill) * 0.5f, (door.from + door.to) * 0.5f}),
             palette::kTrim);
  }
  model.AddPart("Body", b, glm::vec3(0.0f));
}

void AddWindows(MeshModel& model, const GarageShape& s) {
  MeshBuilder b;
  const float h = s.length * 0.5f;
  // Side glass starts behind the sloping front, so rake pushes it back: TouringCoach begins at
  // -6.5 + 0.5 + 0.7 = -5.3.
  const float first = -h + s.nose + 0.5f + s.rake;
  const float last = h - 0.4f;
  const float side = s.width * 0.5f + kSkin * 0.5f;
  auto row = [&](float bottom, float top, bool doorSide) {
    const float y = (top + bottom) * 0.5f;
    // The front door may begin ahead of first, as on TownBus (-5.75 against -5.35), so the spans
    // given to Around can stick out of the range.
    const std::vector<Span> spans =
        doorSide ? Around(first, last, {s.frontDoor, s.middleDoor}) : std::vector<Span>{{first, last}};
    for (const Span& span : spans) {
      // Panes a little over a metre wide with pillars between, as coach and city windows are.
      const float width = span.to - span.from;
      // Drops slivers beside a door, where the 0.1 m pillar would take much of the pane, and any
      // empty span.
      if (width < 0.3f) continue;
      // Rounding down makes panes wider than 1.3 m rather than narrower. TownBus's far side is
      // 10.95 m long: 8 panes of about 1.37 m, each with 1.27 m of glass. Spans under 1.3 m still
      // get one.
      const int panes = std::max(1, static_cast<int>(width / 1.3f));
      const float pane = width / static_cast<float>(panes);
      for (int k = 0; k < panes; ++k) {
        const float z = span.from + pane * (static_cast<float>(k) + 0.5f);
        b.Append(Box({kSkin, top - bottom, pane - 0.1f}), At({(doorSide ? kDoorSide : -kDoorSide) * side, y, z}),
                 palette::kGlass);
      }
    }
  };
  row(s.windowBottom, s.windowTop, true);
  row(s.windowBottom, s.windowTop, false);
  if (s.upperTop > 0.0f) {
    row(s.upperBottom, s.upperTop, true);
    row(s.upperBottom, s.upperTop, false);
  }
  // The higher of two limits: above the front panel on low buses (TownBus 0.32 + 0.75 = 1.07),
  // above the raised floor on coaches (HighwayCoach 1.30 + 0.1 = 1.40). AddWipers repeats this
  // sum, so change both together.
  const float shieldBottom = std::max(s.sill + 0.75f, s.floor + 0.1f);
  // With a second row the lower windscreen stops at windowTop, which keeps it below the upper one:
  // DoubleDecker has 2.05 against 2.55.
  const float shieldTop = std::min(s.height - 0.3f, (s.upperTop > 0.0f ? s.windowTop : s.windowTop + 0.1f));
  const float front = -h + s.nose;
  b.Append(Box({s.width - 0.25f, shieldTop - shieldBottom, kSkin}),
           At({0, (shieldTop + shieldBottom) * 0.5f, front - kSkin * 0.5f}), palette::kGlass);
  if (s.upperTop > 0.0f)
    b.Append(Box({s.width - 0.3f, s.upperTop - s.upperBottom, kSkin}),
             At({0, (s.upperTop + s.upperBottom) * 0.5f, front - kSkin * 0.5f}), palette::kGlass);
  b.Append(Box({s.width - 0.5f, 0.8f, kSkin}), At({0, s.windowTop - 0.5f, h + kSkin * 0.5f}), palette::kGlass);
  model.AddPart("Windows", b, glm::vec3(0.0f));
}

// The leaf is laid out in the bus's coordinates, and its pivot is the front edge at sill height on
// the body's side, so a turn about the pivot swings it from that edge.
void AddDoor(MeshModel& model, const std::string& name, const GarageShape& s, const Span& span) {
  MeshBuilder b;
  // The cap keeps the door below the roof's edge: TouringCoach's windows reach 3.35, but its doors
  // stop at 3.6 - 0.3 = 3.3.
  const float top = std::min(s.windowTop, s.height - 0.3f);
  const float width = span.to - span.from;
  const float height = top - s.sill;
  const float z = (span.from + span.to) * 0.5f;
  const float x = kDoorSide * (s.width * 0.5f + 0.005f);
  b.Append(BevelledBox({0.03f, height, width}, 0.01f), At({x, s.sill + height * 0.5f, z}), s.trim);
  b.Append(Box({kSkin, height * 0.6f, width * 0.75f}),
           At({x + kDoorSide * (0.015f + kSkin * 0.5f), s.sill + height * 0.6f, z}), palette::kGlass);
  model.AddPart(name, b, {kDoorSide * s.width * 0.5f, s.sill, span.from});
}

void AddWheels(MeshModel& model, const GarageShape& s) {
  const float x = s.width * 0.5f - 0.22f;
  // The vec2 holds x and z, so at.y below is a position along the bus, not a height.
  const std::pair<const char*, glm::vec2> wheels[] = {{"WheelFrontLeft", {-kDoorSide * x, s.frontAxle}},
                                                      {"WheelFrontRight", {kDoorSide * x, s.frontAxle}},
                                                      {"WheelRearLeft", {-kDoorSide * x, s.rearAxle}},
                                                      {"WheelRearRight", {kDoorSide * x, s.rearAxle}}};
  for (const auto& [name, at] : wheels) {
    MeshBuilder b;
    // The axle's height equals the radius, which rests the tyre on y = 0. It is also the pivot, so
    // each wheel turns about its own centre.
    const glm::vec3 axle{at.x, s.wheelRadius, at.y};
    b.Append(Cylinder(s.wheelRadius, 0.32f, 14), AtTurned(axle, glm::half_pi<float>(), {0, 0, 1}), palette::kTyre);
    // Half the tyre's width plus half the hub's, 0.16 + 0.01, sets the hub cap against the outer
    // wall.
    const float outside = at.x > 0 ? 0.17f : -0.17f;
    b.Append(Cylinder(s.wheelRadius * 0.55f, 0.02f, 10),
             AtTurned(axle + glm::vec3(outside, 0, 0), glm::half_pi<float>(), {0, 0, 1}), palette::kHub);
    model.AddPart(name, b, axle);
  }
}

void AddCabin(MeshModel& model, const GarageShape& s) {
  const float h = s.length * 0.5f;
  MeshBuilder seats;
  // Rows start 0.9 m behind the front door, leaving space to board, and repeat every 0.8 m:
  // TownBus gets 12, from -3.55 to 5.25.
  for (float z = s.frontDoor.to + 0.9f; z < h - 0.6f; z += 0.8f) {
    for (float x : {-0.95f, -0.50f, 0.50f, 0.95f}) {
      // Narrow buses lose their outer seats: MiniBus allows 1.125 - 0.3 = 0.825, so only the pair
      // at 0.50 stays.
      if (std::abs(x) > s.width * 0.5f - 0.3f) continue;
      // Keeps the door side clear for 0.4 m either way of the middle door; the seats opposite
      // stay.
      if (x * kDoorSide > 0 && z > s.middleDoor.from - 0.4f && z < s.middleDoor.to + 0.4f) continue;
      seats.Append(Box({0.42f, 0.10f, 0.42f}), At({x, s.floor + 0.45f, z}), palette::kSeat);
      seats.Append(Box({0.42f, 0.55f, 0.08f}), At({x, s.floor + 0.78f, z + 0.2f}), palette::kSeat);
    }
  }
  model.AddPart("Seats", seats, glm::vec3(0.0f));
  AddDriverPlace(model, s.floor, -kDoorSide * 0.75f, -h + s.nose + 1.15f);
}

void AddLamps(MeshModel& model, const GarageShape& s) {
  // Half a lamp's 0.04 m depth, so its back meets the panel.
  const float front = -s.length * 0.5f + s.nose - 0.02f;
  const float rear = s.length * 0.5f + 0.02f;
  const float low = s.sill + 0.45f;
  const float edge = s.width * 0.5f - 0.15f;
  // Round-ish twin lamps on the school bus and minibus, wide strips on the city buses.
  const glm::vec3 lamp = s.nose > 0.0f ? glm::vec3{0.22f, 0.22f, 0.04f} : glm::vec3{0.34f, 0.14f, 0.04f};
  AddLamp(model, "Headlights", {{-(edge - 0.3f), low, front}, {edge - 0.3f, low, front}}, lamp, palette::kHeadlight);
  const float left = -kDoorSide;
  const glm::vec3 blinker{0.14f, 0.12f, 0.04f};
  AddLamp(model, "IndicatorFrontLeft", {{left * edge, low, front}}, blinker, palette::kIndicator);
  AddLamp(model, "IndicatorFrontRight", {{-left * edge, low, front}}, blinker, palette::kIndicator);
  // Raised 0.2 m above the brake lights at the same x, so the two stack without overlapping.
  AddLamp(model, "IndicatorRearLeft", {{left * (edge - 0.07f), low + 0.3f, rear}}, blinker, palette::kIndicator);
  AddLamp(model, "IndicatorRearRight", {{-left * (edge - 0.07f), low + 0.3f, rear}}, blinker, palette::kIndicator);
  AddLamp(model, "BrakeLights", {{-(edge - 0.07f), low + 0.1f, rear}, {edge - 0.07f, low + 0.1f, rear}},
          {0.18f, 0.14f, 0.04f}, palette::kBrakeLight);
}

void AddWipers(MeshModel& model, const GarageShape& s) {
  const float length = s.width * 0.37f;
  // Just ahead of the windscreen's outer face, which lies kSkin in front of the body.
  AddWiperPair(model, std::max(s.sill + 0.75f, s.floor + 0.1f), -s.length * 0.5f + s.nose - kSkin - 0.025f, length,
               -length - 0.07f);
}

}  // namespace

// Taken from the table, so names and GarageBus() indices can't drift apart.
const std::vector<std::string>& GarageBusNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const GarageShape& s : Shapes()) out.push_back(s.name);
    return out;
  }();
  return names;
}

// An index out of range gives the nearest bus, -1 the first and 12 the last, so at() doesn't
// throw.
MeshModel GarageBus(int index) {
  const GarageShape& s = Shapes().at(static_cast<size_t>(std::clamp(index, 0, static_cast<int>(Shapes().size()) - 1)));
  MeshModel model{s.name, {}};
  AddBody(model, s);
  AddWindows(model, s);
  AddDoor(model, "FrontDoor", s, s.frontDoor);
  AddDoor(model, "MiddleDoor", s, s.middleDoor);
  AddWheels(model, s);
  AddCabin(model, s);
  AddLamps(model, s);
  AddWipers(model, s);
  return model;
}

}  // namespace game::art
