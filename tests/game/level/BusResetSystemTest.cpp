// Putting the bus back on the road: the nearest road point (the earlier on a tie), 4 m up, level,
// facing the point after it; nothing without points; the reset triggers and the section
// triggers of the level.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/ActiveScene.h"
#include "game/level/AutoResetCheck.h"
#include "game/level/BusResetSystem.h"
#include "game/level/DeactiveScene.h"
#include "game/level/LevelStartScene.h"
#include "game/level/SceneActivator.h"
#include "game/level/autoReset.h"
#include "game/modes/CreateLine.h"
#include "packages/traffic/TrafficLane.h"
#include "packages/traffic/TrafficSystem.h"

using game::BusResetSystem;

namespace {

// Adds a reset system to a running level, with road points that each test lays out for itself.
class BusReset : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    StartLevel();
    RunUntil(2.0);  // the start-up has handed the bus over
    // Uses the level's own reset system if there is one and adds one only otherwise, so two of
    // them never act on the same bus.
    reset = Handler().gameObject().GetComponent<BusResetSystem>();
    if (reset == nullptr) reset = &Handler().gameObject().AddComponent<BusResetSystem>();
    reset->player = Handler().currentBus;
    // Drops any points the level supplied, so that only those made with Point() count.
    reset->points.clear();
  }
  // Appends to the list, so the order of the calls is the order along the road, and the point
  // after another is the one made next.
  engine::GameObject& Point(const std::string& name, glm::vec3 at) {
    engine::GameObject& p = Make(name);
    p.transform().SetPosition(at);
    reset->points.emplace_back(&p);
    return p;
  }
  // Looked up through the level's handler on each call, so it follows the current bus.
  engine::Transform& BusPose() { return Handler().currentBus->transform(); }
  BusResetSystem* reset = nullptr;
};

}  // namespace

// Each row gives a road, a bus position and the indices expected. In the second row the bus at
// (48, 0, 5) is about 5.4 m from point 1, and 48 m or more from the others.
TEST_F(BusReset, NearestPointAndThePointAfterIt) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> points;
    glm::vec3 bus;
    int nearest;  // -1: none
    int next;     // -1: none
  } cases[] = {
      {"no points", {}, {0, 0, 0}, -1, -1},
      {"nearest in the middle", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, {48, 0, 5}, 1, 2},
      {"a tie goes to the earlier", {{-10, 0, 0}, {10, 0, 0}, {30, 0, 0}}, {0, 0, 0}, 0, 1},
      // The last point has none after it: the next point stays the one the farther candidate
      // before it set, which is the last point itself.
      {"nearest is the last", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, {99, 0, 0}, 2, 2},
      {"nearest is the last, nothing nearer before", {{0, 0, 0}, {100, 0, 0}}, {-60, 0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    // Empties only the list. Points of earlier rows stay in the world under the same names, which
    // is why the checks compare pointers and not names.
    reset->points.clear();
    std::vector<engine::GameObject*> made;
    for (size_t i = 0; i < c.points.size(); ++i) made.push_back(&Point("P" + std::to_string(i), c.points[i]));
    reset->player->transform().SetPosition(c.bus);
    // Only picks the two points; the bus itself is not moved by the steps checked here.
    reset->resetPointRotation();
    EXPECT_EQ(reset->resetPoint(), c.nearest < 0 ? nullptr : made[static_cast<size_t>(c.nearest)]) << c.name;
    EXPECT_EQ(reset->nextPoint(), c.next < 0 ? nullptr : made[static_cast<size_t>(c.next)]) << c.name;
  }
}

TEST_F(BusReset, LandsFourMetresAboveTheNearestPointFacingTheNextAtRest) {
  Point("A", {0, 0, 0});
  Point("B", {40, 0.5f, 0});
  Point("C", {40, 0.5f, 30});  // after B: the bus faces +z
  // B is the nearest at about 16 m, against 39 m for C and 55 m for A. The landing height is B's
  // 0.5 plus 4, so 4.5.
  BusPose().SetPosition({55, -2, -6});
  engine::Rigidbody& body = *Vehicle()->body();
  // The bus is falling and rolling before the reset, so the zero velocity afterwards is the work
  // of the reset.
  body.SetVelocity({0, -8, 12});
  reset->ResetBus();
  EXPECT_NEAR(BusPose().position().x, 40.0f, 1e-4f);
  EXPECT_NEAR(BusPose().position().y, 4.5f, 1e-4f);
  EXPECT_NEAR(BusPose().position().z, 0.0f, 1e-4f);
  // Turns the bus's own forward axis, +z, into world space. Looking straight from the landing spot
  // at C, 4 m lower and 30 m on, would give a y of about -0.13, which the level check would catch.
  const glm::vec3 forward = BusPose().rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.z, 1.0f, 1e-3f) << "facing the following point";
  EXPECT_NEAR(forward.y, 0.0f, 1e-3f) << "level, not nose down toward a point 4 m below";
  // The body must be left under physics control, or the bus would hang where it was put.
  EXPECT_FALSE(body.isKinematic);
  EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
  EXPECT_EQ(reset->resetCount(), 1);
}

// With nowhere to go the call changes nothing, and it does not count as a reset either.
TEST_F(BusReset, WithoutPointsTheBusStays) {
  BusPose().SetPosition({12, 1, 7});
  reset->ResetBus();
  EXPECT_EQ(BusPose().position(), glm::vec3(12, 1, 7));
  EXPECT_EQ(reset->resetCount(), 0);
}

TEST_F(BusReset, RouteLinesHandTheirPointsOverTwoSecondsIn) {
  // Built inactive so that the children and the component are complete before the route is
  // switched on; the two seconds run from that moment.
  engine::GameObject& route = Make("Route", nullptr, false);
  for (int i = 0; i < 3; ++i) Make("P" + std::to_string(i), &route).transform().SetPosition({i * 10.0f, 0, 0});
  route.AddComponent<game::CreateLine>();
  route.SetActive(true);
  // The checks lie at 1.9 s and 2.1 s, on either side of the hand-over.
  RunFor(1.9);
  EXPECT_TRUE(reset->points.empty());
  RunFor(0.2);
  ASSERT_EQ(reset->points.size(), 3u);
  EXPECT_EQ(reset->points[2]->name(), "P2") << "in child order";
}

TEST_F(BusReset, TheAutoResetZoneTakesOnlyThePlayer) {
  Point("A", {0, 0, 0});
  Point("B", {0, 0, 10});
  engine::GameObject& zone = Make("OffRoad");
  zone.AddComponent<engine::BoxCollider>().isTrigger = true;
  auto& trigger = zone.AddComponent<game::autoReset>();
  BusPose().SetPosition({80, 0, 80});
  // A collider tagged as traffic enters first and must be ignored, otherwise every passing car
  // would send the player's bus back.
  trigger.OnTriggerEnter(ColliderTagged("Traffic"));
  EXPECT_EQ(reset->resetCount(), 0);
  // The collider is taken from the bus or one of its children, so the zone has to trace it back to
  // the player.
  trigger.OnTriggerEnter(*Handler().currentBus->GetComponentInChildren<engine::Collider>());
  EXPECT_EQ(reset->resetCount(), 1);
  EXPECT_NEAR(BusPose().position().y, 4.0f, 1e-4f);
}

TEST_F(BusReset, SectionTriggersSwitchTheirSectionOnAndStayArmed) {
  engine::Collider& bus = *Handler().currentBus->GetComponentInChildren<engine::Collider>();
  engine::GameObject& section = Make("Section", nullptr, false);
  engine::GameObject& a = Make("ActiveSceneZone");
  a.AddComponent<game::ActiveScene>().scene = &section;
  // Despite its name, this trigger is expected to switch its section on, just like the other one.
  engine::GameObject& d = Make("DeactiveSceneZone");
  d.AddComponent<game::DeactiveScene>().Scene = &section;
  for (engine::GameObject* zone : {&a, &d}) {
    section.SetActive(false);
    // The trigger was added last, so back() finds it, and the shared base type lets one loop drive
    // both kinds. Adding another component to a zone after its trigger would break this.
    auto* trigger = zone->GetComponents<engine::Component>().back();
    trigger->OnTriggerEnter(ColliderTagged("Traffic"));
    EXPECT_FALSE(section.activeSelf()) << zone->name();
    trigger->OnTriggerEnter(bus);
    EXPECT_TRUE(section.activeSelf()) << zone->name() << " switches the section on";
    // The zone stays active so that a later pass can switch the section on again.
    EXPECT_TRUE(zone->activeSelf()) << zone->name() << " stays armed";
  }
}

TEST_F(BusReset, SceneActivatorWithDelayFreezesTheBusBehindTheLoadingPanel) {
  engine::Collider& bus = *Handler().currentBus->GetComponentInChildren<engine::Collider>();
  // Each pass makes its own section, camera and zone, because the activator switches its zone off
  // after use.
  for (bool delay : {true, false}) {
    engine::GameObject& section = Make("Section", nullptr, false);
    engine::GameObject& camera = Make("VehicleCamera");
    engine::GameObject& zone = Make("Activator");
    auto& activator = zone.AddComponent<game::SceneActivator>();
    activator.Scene = &section;
    activator.VehicleCamera = &camera;
    activator.haveDelay = delay;
    if (Handler().GameplayPanel) Handler().GameplayPanel->SetActive(true);
    engine::Rigidbody& body = *Vehicle()->body();
    // The pass before left the body frozen. It has to be released and set moving again, or the
    // checks below would pass without the activator doing anything.
    body.isKinematic = false;
    body.SetVelocity({0, 0, 10});
    activator.OnTriggerEnter(bus);
    EXPECT_TRUE(body.isKinematic) << delay;
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f)) << delay;
    // The bus freezes at once in both passes, but with the delay the section appears between 1.4 s
    // and 1.6 s later, together with the loading panel going away.
    if (delay) {
      EXPECT_TRUE(Handler().LoadingScrenPanel && Handler().LoadingScrenPanel->activeSelf());
      RunFor(1.4);
      EXPECT_FALSE(section.activeSelf()) << "still behind the loading panel";
      RunFor(0.2);
      EXPECT_FALSE(Handler().LoadingScrenPanel->activeSelf());
    }
    // Without the delay no time has run since the trigger, so all of this must already have
    // happened within the call.
    EXPECT_TRUE(section.activeSelf()) << delay;
    EXPECT_FALSE(camera.activeSelf()) << delay;
    EXPECT_FALSE(zone.activeSelf()) << "the trigger switches itself off";
    if (Handler().GameplayPanel) {
      EXPECT_FALSE(Handler().GameplayPanel->activeSelf()) << delay;
    }
  }
}

TEST_F(BusReset, PutsAnOverturnedBusBackByItselfUnlessTurnedOff) {
  Point("A", {0, 0, 0});
  Point("B", {0, 0, 40});
  // Runs with the automatic reset off first, then on, with the bus laid on its roof anew each
  // time. The count is compared with its value before the pass, so neither pass depends on the
  // other.
  for (bool automatic : {false, true}) {
    reset->automatic = automatic;
    const int before = reset->resetCount();
    // A is about 32 m away and B about 42 m, so the bus is expected back at A.
    BusPose().SetPosition({30, 2, 10});
    BusPose().SetRotation(glm::quat(glm::vec3(0, 0, glm::radians(180.0f))));  // on its roof
    // Looks half a second before the limit and then half a second after it.
    RunFor(game::AutoResetCheck::kOverturnedSeconds - 0.5);
    EXPECT_EQ(reset->resetCount(), before) << "not before it has lain there " << automatic;
    RunFor(1.0);
    EXPECT_EQ(reset->resetCount(), before + (automatic ? 1 : 0)) << automatic;
    if (!automatic) continue;
    EXPECT_EQ(reset->lastReason(), "overturned");
    // The bus drops from 4 m and may still be settling, so a lean of up to about 25 degrees is
    // accepted, as is a metre of drift from A.
    EXPECT_GT((BusPose().rotation() * glm::vec3(0, 1, 0)).y, 0.9f) << "back on its wheels";
    EXPECT_LT(glm::distance(glm::vec2(BusPose().position().x, BusPose().position().z), glm::vec2(0, 0)), 1.0f);
  }
}

// The cars near the place the bus is taken from have to go, not those near the point where it
// lands.
TEST_F(BusReset, AResetClearsTheTrafficByTheBusAndASectionZoneSetsTheTrafficDensity) {
  Point("A", {0, 0, 0});
  Point("B", {0, 0, 10});
  BusPose().SetPosition({60, 0, -40});
  // A lane past the bus: one car beside it, one well behind it.
  engine::GameObject& holder = Make("TrafficHolder");
  engine::GameObject& laneObject = Make("Lane", &holder);
  // The lane runs along x from 0 at z = -37, 3 m to the side of the bus, so a distance along the
  // lane is also the car's x.
  laneObject.AddComponent<traffic::TrafficLane>().points = {{0, 0, -37}, {400, 0, -37}};
  auto& traffic = holder.AddComponent<traffic::TrafficSystem>();
  // The density of 0 also gives the last check its meaning: any other value there must have been
  // set by the zone.
  traffic.density = 0;
  traffic.viewDistance = 1000.0f;  // every car in view: none leaves by itself
  ASSERT_EQ(traffic::TrafficSystem::Instance.Get(), &traffic);
  // Stands at x = 62, about 3.6 m from the bus at (60, 0, -40) and so inside the 5 m; the second
  // car, at x = 20, is about 40 m away.
  const int beside = traffic.SpawnCar(0, 62.0f, 0, 0.0f);
  const int behind = traffic.SpawnCar(0, 20.0f, 0, 0.0f);
  // The results are used as indices into cars() below, so a negative one has to end the test here.
  ASSERT_GE(beside, 0);
  ASSERT_GE(behind, 0);
  // Moves the bus to a point more than 70 m from the first car. That car disappears all the same,
  // so the clearing goes by where the bus stood before.
  reset->ResetBus();
  EXPECT_FALSE(traffic.cars()[static_cast<size_t>(beside)].alive) << "within 5 m of the bus";
  EXPECT_TRUE(traffic.cars()[static_cast<size_t>(behind)].alive);
  engine::GameObject& zone = Make("ActiveSceneZone");
  zone.AddComponent<game::ActiveScene>().scene = &Make("Section", nullptr, false);
  zone.GetComponent<game::ActiveScene>()->OnTriggerEnter(
      *Handler().currentBus->GetComponentInChildren<engine::Collider>());
  EXPECT_EQ(traffic.density, game::ActiveScene::kTrafficDensity);
}
