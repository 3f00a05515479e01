// Checks every mesh of the kit for the faults that show on screen: broken index lists, bad
// normals, slivers, inside-out faces, wrong sizes, doors that miss their openings, wheels that
// float, roads that fold at bends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Person.h"
#include "engine/render/meshkit/Primitives.h"
#include "engine/render/meshkit/RegisterMeshKit.h"
#include "engine/render/meshkit/RoadRibbon.h"
#include "engine/render/meshkit/Scenery.h"
#include "engine/render/meshkit/Vehicles.h"
#include "support/TestEngine.h"

namespace engine::meshkit {
namespace {

struct Face {
  glm::vec3 a, b, c;
  glm::vec3 Cross() const { return glm::cross(b - a, c - a); }
};

std::vector<Face> Faces(const Mesh& mesh) {
  std::vector<Face> out;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    out.push_back(
        {mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]], mesh.positions[mesh.indices[i + 2]]});
  return out;
}

// Positive for a closed mesh whose faces point outward; equal to its volume in cubic metres.
float SignedVolume(const Mesh& mesh) {
  float volume = 0.0f;
  for (const Face& f : Faces(mesh)) volume += glm::dot(f.a, glm::cross(f.b, f.c)) / 6.0f;
  return volume;
}

void ExpectWellFormed(const Mesh& mesh) {
  SCOPED_TRACE(mesh.name);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  const std::size_t n = mesh.positions.size();
  ASSERT_EQ(mesh.normals.size(), n);
  ASSERT_EQ(mesh.uvs.size(), n);
  ASSERT_EQ(mesh.colors.size(), n);
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, n);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Face f{mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                 mesh.positions[mesh.indices[i + 2]]};
    const float doubleArea = glm::length(f.Cross());
    ASSERT_GT(doubleArea, 1e-6f) << "degenerate triangle at index " << i;
    const glm::vec3 faceNormal = f.Cross() / doubleArea;
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec3& normal = mesh.normals[mesh.indices[i + k]];
      ASSERT_NEAR(glm::length(normal), 1.0f, 1e-3f);
      // Flat shading: each corner carries the face's own normal, agreeing with the winding.
      ASSERT_GT(glm::dot(normal, faceNormal), 0.999f) << "triangle at index " << i;
    }
  }
}

TEST(MeshKitMeshes, EveryStandardMeshIsWellFormedAndUniquelyNamed) {
  const auto meshes = StandardMeshes();
  std::set<std::string> names;
  for (const auto& mesh : meshes) {
    ExpectWellFormed(*mesh);
    EXPECT_TRUE(names.insert(mesh->name).second) << "duplicate " << mesh->name;
  }
  for (const char* name : {"CityBus/Body",
                           "CityBus/FrontDoor",
                           "CityBus/MiddleDoor",
                           "CityBus/WheelRearRight",
                           "CityBus/SteeringWheel",
                           "CityBus/IndicatorRearLeft",
                           "CityBus/BrakeLights",
                           "Coach/Body",
                           "Coach/Seats",
                           "Hatchback/WheelFrontLeft",
                           "Sedan/Windows",
                           "Person/ArmLeft",
                           "Person/LegRight",
                           "TrafficLight/LampGreen",
                           "Barrier/Boom",
                           "RoadSign/Plate",
                           "Crane/Hook",
                           "Tree1",
                           "Tree2",
                           "Tree3",
                           "Building",
                           "Cone",
                           "Rock1"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(MeshKitMeshes, RegisteredMeshesAreFoundByNameInsteadOfPlaceholders) {
  testing_support::TestEngine e;
  RegisterMeshKit(e->assets());
  for (const char* name : {"CityBus/FrontDoor", "Coach/WheelRearLeft", "Tree2", "Rock3"}) {
    const auto mesh = e->assets().GetMesh(name);
    ASSERT_NE(mesh, nullptr) << name;
    EXPECT_FALSE(mesh->placeholder) << name;
    EXPECT_EQ(mesh->name, name);
    EXPECT_FALSE(mesh->indices.empty()) << name;
  }
}

TEST(MeshKitPrimitives, ClosedShapesFaceOutwardAndEncloseTheirVolume) {
  const float pi = 3.14159265f;
  const struct {
    const char* name;
    Mesh mesh;
    float minVolume;  // cubic metres
    float maxVolume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 5.999f, 6.001f},
      // 1 m cube less 12 edge chamfers (0.005 x 0.8) and 8 corners (5/6 of 0.001).
      {"bevelled box", BevelledBox({1, 1, 1}, 0.1f), 0.945f, 0.9456f},
      // A hexagonal prism: 6/2 r^2 sin(60 degrees) h.
      {"cylinder", Cylinder(1.0f, 2.0f, 6), 5.195f, 5.197f},
      {"cone", Cone(1.0f, 3.0f, 4), 1.999f, 2.001f},
      {"sphere", Sphere(1.0f, 8, 6), 0.7f * 4.0f / 3.0f * pi, 4.0f / 3.0f * pi},
      {"capsule", Capsule(0.5f, 2.0f, 8, 6), 0.7f * (pi * 0.5f + pi / 6.0f), pi * 0.5f + pi / 6.0f},
      {"wedge", Wedge({1, 2, 3}), 2.999f, 3.001f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectWellFormed(c.mesh);
    const float volume = SignedVolume(c.mesh);
    EXPECT_GE(volume, c.minVolume);
    EXPECT_LE(volume, c.maxVolume);
  }
}

TEST(MeshKitPrimitives, BuilderAppendsMovedPaintedPartsAndMirrorsKeepFacesOutward) {
  MeshBuilder builder;
  builder.Append(Box({1, 1, 1}), At({10, 0, 0}), palette::kRed);
  builder.Append(Box({1, 1, 1}), glm::scale(At({-10, 0, 0}), glm::vec3(-2, 1, 1)));
  const Mesh mesh = builder.Build("Pair");
  ExpectWellFormed(mesh);
  const Bounds b = MeshBounds(mesh);
  EXPECT_NEAR(b.min.x, -11.0f, 1e-4f);
  EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(SignedVolume(mesh), 3.0f, 1e-3f);
  EXPECT_EQ(mesh.colors.front(), palette::kRed);
  EXPECT_EQ(mesh.colors.back(), palette::kWhite);

  // Travelling +z, the right rail is at -x: the strip must face the sky.
  const Mesh strip = QuadStrip({{-1, 0, 0}, {-1, 0, 2}, {-1, 0, 4}}, {{1, 0, 0}, {1, 0, 2}, {1, 0, 4}});
  ExpectWellFormed(strip);
  EXPECT_EQ(strip.indices.size(), 12u);
  for (const glm::vec3& n : strip.normals) EXPECT_GT(n.y, 0.999f);
}

struct SizeCase {
  const char* name;
  std::function<MeshModel()> make;
  glm::vec3 min;  // smallest allowed size (x, y, z), metres
  glm::vec3 max;
};

TEST(MeshKitModels, ModelsHaveTheirRealWorldSizeAndStandOnTheGround) {
  const SizeCase cases[] = {
      {"city bus", [] { return CityBus(); }, {2.45f, 3.1f, 11.5f}, {2.7f, 3.3f, 12.5f}},
      {"coach", [] { return Coach(); }, {2.45f, 3.1f, 11.5f}, {2.7f, 3.3f, 12.5f}},
      {"hatchback", [] { return Car(CarStyle::Hatchback); }, {1.7f, 1.3f, 3.7f}, {1.9f, 1.6f, 4.3f}},
      {"sedan", [] { return Car(CarStyle::Sedan); }, {1.7f, 1.3f, 4.3f}, {1.9f, 1.6f, 4.9f}},
      {"person", [] { return Person(palette::kRed); }, {0.4f, 1.6f, 0.15f}, {0.8f, 1.9f, 0.4f}},
      {"traffic light", [] { return TrafficLight(); }, {0.2f, 3.5f, 0.2f}, {0.6f, 4.2f, 0.6f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bounds b = c.make().ModelBounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(b.Size()[axis], c.min[axis]) << "axis " << axis;
      EXPECT_LE(b.Size()[axis], c.max[axis]) << "axis " << axis;
    }
    EXPECT_NEAR(b.min.y, 0.0f, 0.02f);
  }
}

TEST(MeshKitModels, CoachSitsHigherThanTheCityBus) {
  const MeshModel bus = CityBus();
  const MeshModel coach = Coach();
  EXPECT_GT(coach.ModelBounds("Seats").min.y, bus.ModelBounds("Seats").min.y + 0.6f);
  EXPECT_GT(coach.ModelBounds("Windows").min.y, bus.ModelBounds("Windows").min.y + 0.2f);
  EXPECT_GT(coach.ModelBounds("DriverSeat").min.y, bus.ModelBounds("DriverSeat").min.y + 0.6f);
  EXPECT_GT(coach.ModelBounds("Body").min.y, bus.ModelBounds("Body").min.y + 0.1f);
}

TEST(MeshKitModels, DoorsFillTheBodySideAndWheelsTouchTheGroundAtTheirAxles) {
  for (const MeshModel& model : {CityBus(), Coach(), Car(CarStyle::Hatchback), Car(CarStyle::Sedan)}) {
    SCOPED_TRACE(model.name);
    const Bounds body = model.ModelBounds("Body");
    for (const char* wheel : {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"}) {
      SCOPED_TRACE(wheel);
      const MeshPart* part = model.Find(wheel);
      ASSERT_NE(part, nullptr);
      const Bounds b = model.ModelBounds(wheel);
      EXPECT_NEAR(b.min.y, 0.0f, 0.01f);
      // The pivot is the axle: the wheel's centre, so it spins in place.
      EXPECT_NEAR(glm::distance(b.Centre(), part->pivot), 0.0f, 0.02f);
      EXPECT_LE(b.max.x, body.max.x + 0.01f);
      EXPECT_GE(b.min.x, body.min.x - 0.01f);
    }
  }
  for (const MeshModel& model : {CityBus(), Coach()}) {
    SCOPED_TRACE(model.name);
    const Bounds body = model.ModelBounds("Body");
    std::vector<Bounds> doors;
    for (const char* name : {"FrontDoor", "MiddleDoor"}) {
      SCOPED_TRACE(name);
      const MeshPart* part = model.Find(name);
      ASSERT_NE(part, nullptr);
      const Bounds d = model.ModelBounds(name);
      EXPECT_NEAR(d.max.x, body.max.x, 0.05f) << "door off the right side";
      EXPECT_GE(d.min.y, body.min.y);
      EXPECT_LE(d.max.y, body.max.y);
      EXPECT_GE(d.min.z, body.min.z);
      EXPECT_LE(d.max.z, body.max.z);
      EXPECT_GT(d.Size().y, 1.8f);
      // Hinged on its front edge, at the sill.
      EXPECT_NEAR(part->pivot.z, d.min.z, 0.01f);
      EXPECT_NEAR(part->pivot.y, d.min.y, 0.01f);
      doors.push_back(d);
    }
    EXPECT_LT(doors[0].max.z, doors[1].min.z) << "doors overlap";
  }
}

TEST(MeshKitModels, PersonLimbsHangFromTheirPivots) {
  const MeshModel person = Person(palette::kGreen);
  for (const char* limb : {"ArmLeft", "ArmRight", "LegLeft", "LegRight"}) {
    SCOPED_TRACE(limb);
    const MeshPart* part = person.Find(limb);
    ASSERT_NE(part, nullptr);
    const Bounds b = person.ModelBounds(limb);
    EXPECT_NEAR(b.max.y, part->pivot.y, 0.1f);
    EXPECT_GT(b.Size().y, 0.5f);
  }
  EXPECT_NEAR(person.ModelBounds("LegLeft").min.y, 0.0f, 0.01f);
  EXPECT_LT(person.Find("ArmLeft")->pivot.x, 0.0f);
  EXPECT_GT(person.Find("ArmRight")->pivot.x, 0.0f);
}

// The points of `mesh` lying within 1 cm of the given plane x = at (axis 0) or z = at (axis 2).
float SpanAcross(const Mesh& mesh, int axis, float at) {
  const int other = axis == 0 ? 2 : 0;
  float lo = 1e9f, hi = -1e9f;
  for (const glm::vec3& p : mesh.positions) {
    if (std::abs(p[axis] - at) > 0.01f) continue;
    lo = std::min(lo, p[other]);
    hi = std::max(hi, p[other]);
  }
  return hi - lo;
}

TEST(MeshKitRoad, RoadKeepsItsWidthAtTheEndsAndFacesUpThroughBends) {
  const struct {
    const char* name;
    std::vector<glm::vec2> points;
    glm::vec2 endDirection;
  } cases[] = {
      {"L-shape", {{0, 0}, {0, 40}, {40, 40}}, {1, 0}},
      {"sharp bend", {{0, 0}, {0, 40}, {30, 10}}, glm::normalize(glm::vec2(1, -1))},
      {"winding", {{0, 0}, {0, 20}, {-15, 35}, {-15, 60}, {10, 80}}, glm::normalize(glm::vec2(25, 20))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RoadMeshes road = RoadRibbon(c.points, {8.0f, 2, 3.0f});
    ExpectWellFormed(road.surface);
    ExpectWellFormed(road.markings);
    ExpectWellFormed(road.kerbs);
    EXPECT_NEAR(SpanAcross(road.surface, 2, 0.0f), 8.0f, 1e-3f);
    // Width across the last point, measured along the end's side direction.
    const glm::vec2 end = c.points.back();
    const glm::vec2 side{c.endDirection.y, -c.endDirection.x};
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& p : road.surface.positions) {
      const glm::vec2 q = glm::vec2(p.x, p.z) - end;
      if (std::abs(glm::dot(q, c.endDirection)) > 0.01f) continue;
      lo = std::min(lo, glm::dot(q, side));
      hi = std::max(hi, glm::dot(q, side));
    }
    EXPECT_NEAR(hi - lo, 8.0f, 1e-3f);
    // A crossed or folded triangle at a joint would face down.
    for (const Mesh* mesh : {&road.surface, &road.markings})
      for (const glm::vec3& n : mesh->normals) ASSERT_GT(n.y, 0.999f) << mesh->name;
    EXPECT_GT(MeshBounds(road.markings).min.y, MeshBounds(road.surface).max.y);
    EXPECT_NEAR(MeshBounds(road.kerbs).max.y, 0.15f, 1e-4f);
  }
}

TEST(MeshKitRoad, MitreAtAHairpinIsCappedByTheLimit) {
  const std::vector<glm::vec2> hairpin{{0, 0}, {0, 40}, {2, 0}};
  const std::vector<glm::vec2> left = OffsetPolyline(hairpin, 4.0f, 3.0f);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_LE(glm::distance(left[1], hairpin[1]), 12.0f + 1e-3f);
  EXPECT_GT(glm::distance(left[1], hairpin[1]), 4.0f);
  const std::vector<glm::vec2> square = OffsetPolyline({{0, 0}, {0, 10}, {10, 10}}, 2.0f, 3.0f);
  // A left turn through a right angle: the left rail is the inside, mitred at sqrt(2) times
  // the offset from the corner.
  EXPECT_NEAR(square[1].x, 2.0f, 1e-4f);
  EXPECT_NEAR(square[1].y, 8.0f, 1e-4f);
  const std::vector<glm::vec2> outside = OffsetPolyline({{0, 0}, {0, 10}, {10, 10}}, -2.0f, 3.0f);
  EXPECT_NEAR(outside[1].x, -2.0f, 1e-4f);
  EXPECT_NEAR(outside[1].y, 12.0f, 1e-4f);
}

TEST(MeshKitRock, RocksAreDeterminedByTheirSeed) {
  const Mesh a = Rock(7, 2.0f);
  const Mesh b = Rock(7, 2.0f);
  const Mesh c = Rock(8, 2.0f);
  ExpectWellFormed(a);
  ASSERT_EQ(a.positions.size(), b.positions.size());
  for (std::size_t i = 0; i < a.positions.size(); ++i) ASSERT_EQ(a.positions[i], b.positions[i]);
  bool differs = a.positions.size() != c.positions.size();
  for (std::size_t i = 0; !differs && i < a.positions.size(); ++i) differs = a.positions[i] != c.positions[i];
  EXPECT_TRUE(differs);
  const Bounds bounds = MeshBounds(a);
  EXPECT_GT(bounds.Size().x, 1.2f);
  EXPECT_LT(bounds.Size().x, 2.6f);
  EXPECT_GT(SignedVolume(a), 0.0f);
}

}  // namespace
}  // namespace engine::meshkit
