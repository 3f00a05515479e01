#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using physics_test::Probe;
using physics_test::Scene;

TEST(Trigger, StayFiresOnEveryPhysicsStepWhileOverlapping) {
  Scene s;
  auto& zone = s.Zone("BusStop", glm::vec3(0, 1, 0), glm::vec3(4, 2, 4));
  auto& zoneProbe = zone.AddComponent<Probe>();
  Rigidbody& bus = s.Ball("Player", glm::vec3(0, 1, 0), 0.5f, false);
  auto& busProbe = bus.gameObject().AddComponent<Probe>();
  const int before = s.physics().stepCount();
  s.Steps(10);
  const int steps = s.physics().stepCount() - before;
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(zoneProbe.stays, steps);
  EXPECT_EQ(busProbe.stays, steps);
  EXPECT_EQ(zoneProbe.enters, 1);
  EXPECT_EQ(busProbe.enters, 1);
  EXPECT_EQ(zoneProbe.exits, 0);
}

TEST(Trigger, StayKeepsFiringWhileTheBodyInsideSleeps) {
  Scene s;
  s.Ground();
  auto& zoneProbe = s.Zone("Stop", glm::vec3(0, 1, 0), glm::vec3(4, 2, 4)).AddComponent<Probe>();
  Rigidbody& box = s.Ball("Bus", glm::vec3(0, 0.5f, 0));
  s.Steps(250);  // five seconds: long enough for a resting body to fall asleep
  EXPECT_TRUE(box.IsSleeping());
  EXPECT_EQ(zoneProbe.stays, 250);
  EXPECT_EQ(zoneProbe.exits, 0);
}

TEST(Trigger, EnterReachesBothSidesWithTheOtherSidesTag) {
  Scene s;
  auto& zone = s.Zone("BusStop", glm::vec3(5, 1, 0), glm::vec3(2, 2, 2));
  auto& zoneProbe = zone.AddComponent<Probe>();
  Rigidbody& bus = s.Ball("Player", glm::vec3(0, 1, 0), 0.5f, false);
  auto& busProbe = bus.gameObject().AddComponent<Probe>();
  bus.SetVelocity(glm::vec3(10, 0, 0));
  s.Steps(25);  // half a second: reaches the zone at x = 3.5
  EXPECT_EQ(zoneProbe.enterTags, std::vector<std::string>{"Player"});
  EXPECT_EQ(busProbe.enterTags, std::vector<std::string>{"BusStop"});
}

TEST(Trigger, ExitFiresWhenTheBodyLeaves) {
  Scene s;
  auto& zoneProbe = s.Zone("Stop", glm::vec3(3, 1, 0), glm::vec3(2, 2, 2)).AddComponent<Probe>();
  Rigidbody& bus = s.Ball("Player", glm::vec3(0, 1, 0), 0.5f, false);
  auto& busProbe = bus.gameObject().AddComponent<Probe>();
  bus.SetVelocity(glm::vec3(5, 0, 0));
  s.Steps(100);  // two seconds: passes through the zone (x from 1.5 to 4.5 overlaps)
  EXPECT_EQ(zoneProbe.enters, 1);
  EXPECT_EQ(zoneProbe.exitTags, std::vector<std::string>{"Player"});
  EXPECT_EQ(busProbe.exitTags, std::vector<std::string>{"Stop"});
  // 3 m of overlap at 5 m/s: about 30 steps, each with a stay.
  EXPECT_NEAR(zoneProbe.stays, 30, 2);
}

// The collider and its rigidbody may sit on different objects: both objects hear of it.
TEST(Trigger, EnterReachesTheColliderObjectAndItsRigidbodyObject) {
  Scene s;
  auto& zoneProbe = s.Zone("Door", glm::vec3(0, 1, 0), glm::vec3(2, 2, 2)).AddComponent<Probe>();
  GameObject& bus = s.Object("Bus", glm::vec3(0, 1, 0), "Player");
  auto& rb = bus.AddComponent<Rigidbody>();
  rb.useGravity = false;
  auto& busProbe = bus.AddComponent<Probe>();
  GameObject& body = s.Object("Body", glm::vec3(0), "BusBody", &bus.transform());
  s.Box(body, glm::vec3(1));
  auto& bodyProbe = body.AddComponent<Probe>();
  s.Steps(1);
  EXPECT_EQ(zoneProbe.enterTags, std::vector<std::string>{"BusBody"});  // the collider's object
  EXPECT_EQ(bodyProbe.enterTags, std::vector<std::string>{"Door"});
  EXPECT_EQ(busProbe.enterTags, std::vector<std::string>{"Door"});
}

// A body made of several colliders: the trigger names the one that touched it.
TEST(Trigger, CompoundBodyReportsTheColliderThatTouched) {
  Scene s;
  GameObject& bus = s.Object("Bus", glm::vec3(0, 1, 0), "Player");
  auto& rb = bus.AddComponent<Rigidbody>();
  rb.useGravity = false;
  s.Box(s.Object("Front", glm::vec3(0, 0, 4), "Front", &bus.transform()), glm::vec3(1));
  s.Box(s.Object("Rear", glm::vec3(0, 0, -4), "Rear", &bus.transform()), glm::vec3(1));
  auto& rearZone = s.Zone("RearZone", glm::vec3(0, 1, -4), glm::vec3(1.5f));
  auto& frontZone = s.Zone("FrontZone", glm::vec3(0, 1, 4), glm::vec3(1.5f));
  auto& rearProbe = rearZone.AddComponent<Probe>();
  auto& frontProbe = frontZone.AddComponent<Probe>();
  s.Steps(2);
  EXPECT_EQ(rearProbe.enterTags, std::vector<std::string>{"Rear"});
  EXPECT_EQ(frontProbe.enterTags, std::vector<std::string>{"Front"});
}

// Which pairs report (see Collider.h): triggers against bodies and against triggers; a trigger
// without a rigidbody ignores static geometry; a body's trigger ignores the body itself.
TEST(Trigger, PairsReportByTheRuleOfWhoMoves) {
  struct Case {
    const char* name;
    std::function<void(Scene&, GameObject& zone)> other;  // builds the other side overlapping the zone
    bool reports;
  };
  const std::vector<Case> cases = {
      {"static trigger moved into a static trigger",
       [](Scene& s, GameObject&) {
         auto& o = s.Zone("Mover", glm::vec3(10, 0, 0), glm::vec3(1));
         s.Steps(1);                               // in the world, far away
         o.transform().SetPosition(glm::vec3(0));  // then moved by a script
       },
       true},
      {"static trigger made overlapping a static trigger",
       [](Scene& s, GameObject&) { s.Zone("Other", glm::vec3(0.5f, 0, 0), glm::vec3(1)); }, true},
      {"static trigger on static geometry",
       [](Scene& s, GameObject&) { s.Box(s.Object("Kerb", glm::vec3(0)), glm::vec3(1)); }, false},
      {"kinematic body", [](Scene& s, GameObject&) { s.Ball("Kin", glm::vec3(0)).isKinematic = true; }, true},
      {"trigger on a body against static geometry",
       [](Scene& s, GameObject& zone) {
         s.Box(s.Object("Kerb", glm::vec3(0)), glm::vec3(1));
         auto& rb = zone.AddComponent<Rigidbody>();
         rb.useGravity = false;
       },
       true},
      {"trigger on a body against that body's own collider",
       [](Scene& s, GameObject& zone) {
         auto& rb = zone.AddComponent<Rigidbody>();
         rb.useGravity = false;
         s.Box(s.Object("Hull", glm::vec3(0), "Untagged", &zone.transform()), glm::vec3(1));
       },
       false},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject& zone = s.Zone("Zone", glm::vec3(0), glm::vec3(2));
    auto& probe = zone.AddComponent<Probe>();
    c.other(s, zone);
    s.Steps(3);
    EXPECT_EQ(probe.enters, c.reports ? 1 : 0) << c.name;
    EXPECT_EQ(probe.stays, c.reports ? 3 : 0) << c.name;
  }
}

// Bounding boxes overlap but the shapes do not: a ball in the corner of a zone's box.
TEST(Trigger, OverlapIsDecidedByTheShapesNotTheirBoxes) {
  Scene s;
  auto& probe = s.Zone("Zone", glm::vec3(0), glm::vec3(2)).AddComponent<Probe>();
  // The ball's box reaches into the zone's corner (1, 1, 1); the ball itself stays 0.23 m away.
  s.Ball("Ball", glm::vec3(1.45f, 1.45f, 1.45f), 0.55f, false);
  s.Steps(3);
  EXPECT_EQ(probe.enters, 0);
}

namespace {
// Counts exits where the test can read them after its object is gone.
struct ExitCounter : Component {
  std::shared_ptr<int> exits = std::make_shared<int>(0);
  void OnTriggerExit(Collider&) override { ++*exits; }
};
}  // namespace

// However the other side goes away, the pair ends with an exit to whoever is still there.
TEST(Trigger, ExitFiresWhenOneSideGoesAway) {
  struct Case {
    const char* name;
    std::function<void(Scene&, GameObject& zone, Rigidbody& bus)> leave;
    int zoneExits;
    int busExits;
  };
  const std::vector<Case> cases = {
      {"bus deactivated", [](Scene&, GameObject&, Rigidbody& bus) { bus.gameObject().SetActive(false); }, 1, 0},
      {"bus destroyed", [](Scene& s, GameObject&, Rigidbody& bus) { s.world().Destroy(bus.gameObject()); }, 1, 0},
      {"bus collider disabled",
       [](Scene&, GameObject&, Rigidbody& bus) { bus.gameObject().GetComponent<Collider>()->SetEnabled(false); }, 1, 1},
      {"bus collider destroyed",
       [](Scene& s, GameObject&, Rigidbody& bus) { s.world().Destroy(*bus.gameObject().GetComponent<Collider>()); }, 1,
       1},
      {"bus made a trigger itself (triggers meet triggers)",
       [](Scene&, GameObject&, Rigidbody& bus) { bus.gameObject().GetComponent<Collider>()->isTrigger = true; }, 0, 0},
      {"zone deactivated", [](Scene&, GameObject& zone, Rigidbody&) { zone.SetActive(false); }, 0, 1},
      {"zone moved away", [](Scene&, GameObject& zone, Rigidbody&) { zone.transform().SetPosition(glm::vec3(50)); }, 1,
       1},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject& zone = s.Zone("Zone", glm::vec3(0, 1, 0), glm::vec3(4, 2, 4));
    auto& zoneProbe = zone.AddComponent<Probe>();
    Rigidbody& bus = s.Ball("Player", glm::vec3(0, 1, 0), 0.5f, false);
    const std::shared_ptr<int> busExits = bus.gameObject().AddComponent<ExitCounter>().exits;
    s.Steps(2);
    ASSERT_EQ(zoneProbe.enters, 1) << c.name;
    c.leave(s, zone, bus);
    s.Steps(3);
    EXPECT_EQ(zoneProbe.exits, c.zoneExits) << c.name;
    EXPECT_EQ(*busExits, c.busExits) << c.name;
    if (c.zoneExits == 1) {
      EXPECT_EQ(zoneProbe.exitTags.front(), "Player") << c.name;
    }
    const int zoneStays = zoneProbe.stays;
    s.Steps(2);
    if (c.zoneExits == 1) {
      EXPECT_EQ(zoneProbe.stays, zoneStays) << c.name << ": stays after the exit";
    }
  }
}

namespace {
// Destroys or deactivates what enters it, from inside the callback.
struct Crusher : Component {
  bool deactivate = false;
  void OnTriggerEnter(Collider& other) override {
    if (deactivate)
      other.gameObject().SetActive(false);
    else
      world().Destroy(other.gameObject());
  }
};
}  // namespace

TEST(Trigger, CallbacksMayDestroyOrDeactivateWhatTheyMeet) {
  for (bool deactivate : {false, true}) {
    Scene s;
    GameObject& zone = s.Zone("Zone", glm::vec3(0), glm::vec3(6));
    zone.AddComponent<Crusher>().deactivate = deactivate;
    auto& probe = zone.AddComponent<Probe>();
    for (int i = 0; i < 5; ++i) s.Ball("Passenger", glm::vec3(static_cast<float>(i) - 2.0f, 0, 0), 0.4f, false);
    s.Steps(3);
    EXPECT_EQ(probe.enters, 5) << (deactivate ? "deactivate" : "destroy");
    EXPECT_EQ(probe.exits, 5) << (deactivate ? "deactivate" : "destroy");
    EXPECT_EQ(s.physics().OverlapSphere(glm::vec3(0), 3.0f, kAllLayers, false).size(), 0u);
  }
}

TEST(Trigger, CapsulePassengerWalkingIntoADoorZoneIsReported) {
  Scene s;
  auto& door = s.Zone("Door", glm::vec3(0, 1, 2), glm::vec3(2, 2, 1)).AddComponent<Probe>();
  GameObject& passenger = s.Object("Passenger", glm::vec3(0, 1, 0), "Passenger");
  passenger.AddComponent<CapsuleCollider>().height = 1.8f;
  passenger.AddComponent<Rigidbody>().isKinematic = true;
  s.Steps(2);
  EXPECT_EQ(door.enters, 0);
  // Walks in by its transform, as a walking animation would move it.
  for (int i = 0; i < 20; ++i) {
    passenger.transform().Translate(glm::vec3(0, 0, 0.1f));
    s.Steps(1);
  }
  EXPECT_EQ(door.enterTags, std::vector<std::string>{"Passenger"});
}
