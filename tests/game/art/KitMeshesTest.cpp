// Checks every model of the game's kit for the faults that show on screen: broken meshes, wrong
// sizes, doors that miss their openings, wheels that float, limbs off their pivots.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/meshkit/MeshBuilder.h"
#include "game/art/KitMeshes.h"
#include "game/art/Person.h"
#include "game/art/Scenery.h"
#include "game/art/Vehicles.h"
#include "support/MeshChecks.h"
#include "support/TestEngine.h"

namespace game::art {
namespace {

using namespace engine::meshkit;
using engine::Mesh;
using testing_support::ExpectWellFormed;
using testing_support::Faces;
using testing_support::SignedVolume;

// The set of names serves twice: inserting a name already in it returns false, which fails the
// test for two meshes sharing a name, and the list below is then looked up in it.
TEST(KitMeshes, EveryStandardMeshIsWellFormedAndUniquelyNamed) {
  const auto meshes = StandardMeshes();
  std::set<std::string> names;
  for (const auto& mesh : meshes) {
    ExpectWellFormed(*mesh);
    EXPECT_TRUE(names.insert(mesh->name).second) << "duplicate " << mesh->name;
  }
  // A sample, not the whole kit. Parts are named as the model, a slash and the part, while models
  // of one mesh carry a bare name, so renaming a part or a model listed here fails with the
  // missing name printed.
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
                           "Sedan/IndicatorLeft",
                           "Van/Body",
                           "Van/IndicatorRight",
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

// A non-null result alone would not prove that registration worked, so the placeholder flag, the
// name and the indices are checked too.
TEST(KitMeshes, RegisteredMeshesAreFoundByNameInsteadOfPlaceholders) {
  testing_support::TestEngine e;
  RegisterKitMeshes(e->assets());
  for (const char* name : {"CityBus/FrontDoor", "Coach/WheelRearLeft", "Tree2", "Rock3"}) {
    const auto mesh = e->assets().GetMesh(name);
    ASSERT_NE(mesh, nullptr) << name;
    EXPECT_FALSE(mesh->placeholder) << name;
    EXPECT_EQ(mesh->name, name);
    EXPECT_FALSE(mesh->indices.empty()) << name;
  }
}

// One model and the range its size must fall in. The limits apply to extents, not to corner
// positions, and both ends are allowed.
struct SizeCase {
  const char* name;
  // A function rather than a finished model, so each model is built inside the loop, under the
  // trace that names it.
  std::function<MeshModel()> make;
  glm::vec3 min;  // smallest allowed size (x, y, z), metres
  glm::vec3 max;
};

TEST(KitModels, ModelsHaveTheirRealWorldSizeAndStandOnTheGround) {
  // Width is x, height y and length z. The city bus and the coach share one range, 11.5 to 12.5 m
  // long, so this table cannot tell them apart; the next test does.
  const SizeCase cases[] = {
      {"city bus", [] { return CityBus(); }, {2.45f, 3.1f, 11.5f}, {2.7f, 3.3f, 12.5f}},
      {"coach", [] { return Coach(); }, {2.45f, 3.1f, 11.5f}, {2.7f, 3.3f, 12.5f}},
      {"hatchback", [] { return Car(CarStyle::Hatchback); }, {1.7f, 1.3f, 3.7f}, {1.9f, 1.6f, 4.3f}},
      {"sedan", [] { return Car(CarStyle::Sedan); }, {1.7f, 1.3f, 4.3f}, {1.9f, 1.6f, 4.9f}},
      {"van", [] { return Car(CarStyle::Van); }, {1.9f, 2.0f, 4.8f}, {2.1f, 2.3f, 5.2f}},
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
    // Size says nothing about position: a model of the right height could still float or sink, so
    // its lowest point must be within 2 cm of the ground.
    EXPECT_NEAR(b.min.y, 0.0f, 0.02f);
  }
}

TEST(KitModels, CoachSitsHigherThanTheCityBus) {
  const MeshModel bus = CityBus();
  const MeshModel coach = Coach();
  // The comparisons are relative, so both vehicles may be raised together without failing. If the
  // bus's seats began at 0.5 m, the coach's would have to begin above 1.1 m.
  EXPECT_GT(coach.ModelBounds("Seats").min.y, bus.ModelBounds("Seats").min.y + 0.6f);
  EXPECT_GT(coach.ModelBounds("Windows").min.y, bus.ModelBounds("Windows").min.y + 0.2f);
  EXPECT_GT(coach.ModelBounds("DriverSeat").min.y, bus.ModelBounds("DriverSeat").min.y + 0.6f);
  EXPECT_GT(coach.ModelBounds("Body").min.y, bus.ModelBounds("Body").min.y + 0.1f);
}

TEST(KitModels, DoorsFillTheBodySideAndWheelsTouchTheGroundAtTheirAxles) {
  // The braced list lives until the loop ends, so the reference to each model, and the part
  // pointers found through it, stay valid throughout the body.
  for (const MeshModel& model :
       {CityBus(), Coach(), Car(CarStyle::Hatchback), Car(CarStyle::Sedan), Car(CarStyle::Van)}) {
    SCOPED_TRACE(model.name);
    const Bounds body = model.ModelBounds("Body");
    for (const char* wheel : {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"}) {
      SCOPED_TRACE(wheel);
      const MeshPart* part = model.Find(wheel);
      // A missing wheel ends the whole test here, because the pivot is read through this pointer
      // further down; the remaining models are then not checked.
      ASSERT_NE(part, nullptr);
      const Bounds b = model.ModelBounds(wheel);
      EXPECT_NEAR(b.min.y, 0.0f, 0.01f);
      // The pivot is the axle: the wheel's centre, so it spins in place.
      EXPECT_NEAR(glm::distance(b.Centre(), part->pivot), 0.0f, 0.02f);
      // A wheel may stand out from the side of the body by 1 cm at most.
      EXPECT_LE(b.max.x, body.max.x + 0.01f);
      EXPECT_GE(b.min.x, body.min.x - 0.01f);
    }
  }
  for (const MeshModel& model : {CityBus(), Coach()}) {
    SCOPED_TRACE(model.name);
    const Bounds body = model.ModelBounds("Body");
    // Filled in the order of the names below, so index 0 is the front door and index 1 the middle
    // one. Both entries exist by the time they are compared, since a missing door ends the test
    // first.
    std::vector<Bounds> doors;
    for (const char* name : {"FrontDoor", "MiddleDoor"}) {
      SCOPED_TRACE(name);
      const MeshPart* part = model.Find(name);
      ASSERT_NE(part, nullptr);
      const Bounds d = model.ModelBounds(name);
      // The kit faces -z, so in the engine's left-handed axes the bus's right side is -x.
      EXPECT_NEAR(d.min.x, body.min.x, 0.05f) << "door off the right side";
      // Height and length must lie wholly within the body, whereas across the bus the door only
      // has to be flush with the side, within 5 cm.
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
    // With the front at -z, the front door must end before the middle one begins: if it ran from
    // -5 to -4, the middle door would have to start beyond -4.
    EXPECT_LT(doors[0].max.z, doors[1].min.z) << "doors overlap";
    // Left-hand drive for a road that keeps right: the driver and the left lamps on +x.
    EXPECT_GT(model.ModelBounds("DriverSeat").Centre().x, 0.3f) << "the driver sits across from the doors";
    // The size test allows a width of 2.45 to 2.7 m, so on a centred body a lamp more than 1 m out
    // sits close to the side.
    EXPECT_GT(model.ModelBounds("IndicatorFrontLeft").Centre().x, 1.0f);
    EXPECT_GT(model.ModelBounds("IndicatorRearLeft").Centre().x, 1.0f);
  }
}

TEST(KitModels, PersonLimbsHangFromTheirPivots) {
  const MeshModel person = Person(palette::kGreen);
  for (const char* limb : {"ArmLeft", "ArmRight", "LegLeft", "LegRight"}) {
    SCOPED_TRACE(limb);
    const MeshPart* part = person.Find(limb);
    ASSERT_NE(part, nullptr);
    const Bounds b = person.ModelBounds(limb);
    // A limb turns about its pivot, so its top must be within 10 cm of it for the limb to swing
    // from the joint and not from its middle.
    EXPECT_NEAR(b.max.y, part->pivot.y, 0.1f);
    EXPECT_GT(b.Size().y, 0.5f);
  }
  EXPECT_NEAR(person.ModelBounds("LegLeft").min.y, 0.0f, 0.01f);
  // A person's left is -x, while the left lamps of the bus and coach are on +x. A side check
  // copied from one to the other needs its sign turned.
  EXPECT_LT(person.Find("ArmLeft")->pivot.x, 0.0f);
  EXPECT_GT(person.Find("ArmRight")->pivot.x, 0.0f);
}

TEST(KitRock, RocksAreDeterminedByTheirSeed) {
  const Mesh a = Rock(7, 2.0f);
  const Mesh b = Rock(7, 2.0f);
  const Mesh c = Rock(8, 2.0f);
  ExpectWellFormed(a);
  // Equal lengths are required before the loop below indexes both arrays with one counter. The
  // positions are then compared exactly, with no tolerance.
  ASSERT_EQ(a.positions.size(), b.positions.size());
  for (std::size_t i = 0; i < a.positions.size(); ++i) ASSERT_EQ(a.positions[i], b.positions[i]);
  // If the vertex counts differ, the rocks already differ and the next loop never starts, so it
  // cannot read past the end of the shorter array.
  bool differs = a.positions.size() != c.positions.size();
  for (std::size_t i = 0; !differs && i < a.positions.size(); ++i) differs = a.positions[i] != c.positions[i];
  EXPECT_TRUE(differs);
  const Bounds bounds = MeshBounds(a);
  // For a size argument of 2.0 the width may run from 1.2 to 2.6, that is 0.6 to 1.3 times the
  // argument, which leaves room for the rock's uneven shape.
  EXPECT_GT(bounds.Size().x, 1.2f);
  EXPECT_LT(bounds.Size().x, 2.6f);
  // Turning the triangles inside out would flip the sign of the volume, so this also checks which
  // way the surface faces.
  EXPECT_GT(SignedVolume(a), 0.0f);
}

}  // namespace
}  // namespace game::art
