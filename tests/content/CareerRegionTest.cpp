// The career region as the generator builds it: four stations hung off one highway, the bays off
// the through road, passengers waiting on the pavement, arrows along the routes, and a driving
// route for every pair of stations that a computer driver can follow, in the bus, from the
// departure bay to the arrival bay's dock in two to five minutes of game time. The scene is built
// once per suite, headless; the surface under a point is found with a ray straight down onto the
// colliders the roads and pavements give themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/autoplay/RouteFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/SaveData.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/StationsData.h"
#include "game/world/activities/ArrivalUnloading.h"
#include "game/world/activities/CarrerModeActivity.h"
#include "game/world/passengers/BusStopManager.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace {

// The names as they stand in the scene's paths, Stations/<name> and DrivingRoutes/<from>-<to>, in
// the order of the station ids 0 to 3.
const char* const kStations[] = {"Dubai", "AbuDhabi", "Sharjah", "Ajman"};
constexpr float kStep = 0.02f;  // the engine's fixed step: one frame of game time

// The default value stands for a ray that hit nothing. Its empty names match none of the
// predicates below, so a hole in the road counts as not asphalt.
struct Surface {
  std::string name;    // the collider's object, "" for nothing
  std::string parent;  // the road or junction it belongs to
  float y = 0.0f;
};

// Shortest distance seen from above, from p to the nearest segment. For the segment (0, 0) to (10,
// 0) and the point (5, 3), t is 0.5 and the distance 3. A line of fewer than two points gives the
// largest float, which fails an upper limit.
float DistanceToLine(const std::vector<glm::vec3>& line, const glm::vec3& p) {
  float best = std::numeric_limits<float>::max();
  const glm::vec2 q(p.x, p.z);
  for (size_t i = 1; i < line.size(); ++i) {
    const glm::vec2 a(line[i - 1].x, line[i - 1].z), b(line[i].x, line[i].z);
    const glm::vec2 ab = b - a;
    // Clamping t keeps the foot on the segment, so beyond an end the distance is to that end. Two
    // equal points would divide by zero; t = 0 measures to the point itself.
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::length(q - (a + ab * t)));
  }
  return best;
}

// Distance on the ground plane; height is checked separately, against the surface found by the
// ray.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool IsAsphalt(const Surface& s) { return s.name.starts_with("Piece") || s.name.starts_with("Patch"); }
bool IsPavement(const Surface& s) {
  return s.name.starts_with("Pavement") || s.name.starts_with("Corner") || s.name.starts_with("Side");
}
// A highway piece is known by its parent, but the patch by its own name. PatchHighway therefore
// counts as asphalt and as highway.
bool IsHighway(const Surface& s) { return s.parent == "Highway" || s.name == "PatchHighway"; }

// The generated scene, built headless with the game's registry.
struct Region {
  testing_support::TestEngine e;
  nlohmann::json file;  // the scene file as written
  bool built = false;

  Region() {
    std::ifstream in(testing_support::SourceDir() + "/content/scenes/CarrerMode.json");
    // With exceptions switched off, a file that does not parse leaves a discarded value instead of
    // throwing out of the constructor.
    file = nlohmann::json::parse(in, nullptr, false);
    std::vector<engine::LoadError> errors;
    auto data = e->loader().PrepareScene("CarrerMode", errors);
    // Build runs only if PrepareScene gave data. Both report into the same list, so an error fails
    // the suite below even when the scene was built.
    built = data != nullptr && e->loader().Build(*data, nullptr, errors);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    e->RunFrames(2, kStep);  // the roads build their meshes and colliders
  }

  // The object's own activation flag in the file (the level's controller switches the bus on
  // as the scene starts, so the built scene no longer shows what the file holds).
  bool ActiveInFile(const std::string& path) {
    // Walks down the tree one path segment at a time. For "Buses/PlayerBus" (15 characters) the
    // segments are 0 to 5 and 6 to 15; then from is 16 and the loop ends. The min turns "no
    // further slash" into the end of the path.
    const nlohmann::json* list = &file["objects"];
    const nlohmann::json* found = nullptr;
    for (size_t from = 0; from <= path.size();) {
      const size_t to = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, to - from);
      found = nullptr;
      // An object without a name of its own goes by its prefab's name. The loop has no break, so
      // of several objects with the same name the last one counts.
      for (const auto& o : *list)
        if (o.value("name", o.value("prefab", "")) == name) found = &o;
      if (found == nullptr) return false;
      // An object without children gets the empty list, so a deeper segment finds nothing and the
      // answer is false.
      list = found->contains("children") ? &(*found)["children"] : &empty_;
      from = to + 1;
    }
    // A missing "active" key means switched on. The parents' flags are not taken into account.
    return found != nullptr && found->value("active", true);
  }
  // Parks the player's buses out of the way of the rays.
  void BusesOff() {
    for (const char* bus : {"Buses/PlayerBus", "Buses/PlayerBus2", "Buses/PlayerBus3"})
      if (engine::GameObject* o = Find(bus)) o->SetActive(false);
    e->RunFrames(1, kStep);  // the physics world lets go of their colliders
  }

  engine::GameObject* Find(const std::string& path) { return e->world().FindByPath(path); }

  // Finds a component by its registered type name, so a test can ask for one, such as PassengerAI,
  // without including its header. Gives null if the object has none of that name.
  const engine::Component* ComponentNamed(const engine::GameObject& o, const std::string& type) {
    for (const auto& c : o.components())
      if (e->registry().NameOf(*c) == type) return c.get();
    return nullptr;
  }
  // What the ground is at `p`: the first surface below, passing through the traffic's cars.
  Surface Under(const glm::vec3& p) {
    engine::RaycastHit hit;
    // The ray starts at y = 60 whatever p.y is, so the topmost surface counts, and its length
    // takes it down to y = -60.
    glm::vec3 from(p.x, 60.0f, p.z);
    for (;;) {
      if (!e->physics().Raycast(from, {0, -1, 0}, from.y + 60.0f, hit)) return {};
      const engine::GameObject* body = hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr;
      // The tag is looked for on the collider's object and on its rigidbody's object, since a
      // car's collider may sit on a child that does not carry the tag.
      if (!hit.collider->gameObject().CompareTag("Traffic") && !(body && body->CompareTag("Traffic"))) break;
      // Starts again 1 cm below the car's surface: a hit at y = 1.5 goes on from 1.49 with a
      // length of 61.49, so the ray still ends at y = -60.
      from.y = hit.point.y - 0.01f;
    }
    const engine::GameObject& o = hit.collider->gameObject();
    const engine::Transform* parent = o.transform().parent();
    return {o.name(), parent ? parent->gameObject().name() : "", hit.point.y};
  }

  // World positions in child order, which for a driving route is the order of its waypoints.
  static std::vector<glm::vec3> ChildPositions(const engine::GameObject& o) {
    std::vector<glm::vec3> out;
    for (const engine::Transform* child : o.transform().children()) out.push_back(child->position());
    return out;
  }
  // A member and not a local, because ActiveInFile keeps a pointer to it from one step of its loop
  // to the next.
  nlohmann::json empty_ = nlohmann::json::array();

  // An unknown pair gives an empty list, which the asphalt test and the drive turn into a failure
  // by asking for at least two points.
  std::vector<glm::vec3> Route(const std::string& from, const std::string& to) {
    engine::GameObject* route = Find("DrivingRoutes/" + from + "-" + to);
    return route ? ChildPositions(*route) : std::vector<glm::vec3>{};
  }
  // A missing object gives NaN and not the origin: comparisons with NaN are false, so a distance
  // check on it fails instead of passing by chance.
  glm::vec3 Position(const std::string& path) {
    engine::GameObject* o = Find(path);
    return o ? o->transform().position() : glm::vec3(std::numeric_limits<float>::quiet_NaN());
  }
};

struct Pair {
  std::string from, to;
};
// The twelve ordered pairs of different stations. Dubai-Ajman and Ajman-Dubai are separate entries
// because each direction has a route of its own. Making a std::string of one name compares the
// text, not the pointers.
std::vector<Pair> Pairs() {
  std::vector<Pair> out;
  for (const char* a : kStations)
    for (const char* b : kStations)
      if (std::string(a) != b) out.push_back({a, b});
  return out;
}

// An unset reference becomes "(none)", so it shows up as a plain mismatch in the failure message
// instead of being dereferenced.
std::string PathOf(const engine::GameObject* o) { return o ? o->Path() : "(none)"; }

// The tags carry no data. They make two distinct classes of the template below, each with its own
// static region, so the drive can move and switch off objects without the layout tests noticing.
struct LayoutTag {};
struct DriveTag {};

template <class Tag>
class RegionSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    region = std::make_unique<Region>();
    // The layout tests cast rays at the bays and bus starts, where a standing bus could be hit
    // instead of the road. The drive needs its bus and leaves them alone.
    if (std::is_same_v<Tag, LayoutTag>) region->BusesOff();
  }
  // Frees the engine and scene with the suite, so the next suite does not build its region beside
  // this one.
  static void TearDownTestSuite() { region.reset(); }
  // A fatal failure in SetUp skips the test's body, so the bodies may rely on a built scene.
  void SetUp() override { ASSERT_TRUE(region->built) << "the scene CarrerMode does not build"; }
  static inline std::unique_ptr<Region> region;
};

using CareerRegionLayout = RegionSuite<LayoutTag>;
using CareerRegionDrive = RegionSuite<DriveTag>;

}  // namespace

TEST_F(CareerRegionLayout, EveryObjectTheCareerLevelNamesIsThereWithItsComponents) {
  struct Want {
    std::string path;
    std::vector<std::string> components;
    // The object's own flag as the scene file holds it, compared through ActiveInFile and not with
    // the running scene.
    bool activeAtLoad;
  };
  std::vector<Want> wants = {{"DrivingCamera", {"Camera", "VehicleCamera"}, true}, {"TrafficHolder", {}, true}};
  for (const char* bus : {"Buses/PlayerBus", "Buses/PlayerBus2", "Buses/PlayerBus3"})
    wants.push_back({bus, {"VehicleController", "myController"}, false});
  for (const char* name : kStations) {
    const std::string s = std::string("Stations/") + name;
    wants.push_back({s, {"StationsData"}, true});
    wants.push_back({s + "/BusStart", {}, true});
    wants.push_back({s + "/DepartureMarker", {}, false});
    // The bay is off at load while its parts below keep their own flags on, so they come up
    // together when the bay is switched on.
    wants.push_back({s + "/ArrivalBay", {"BoxCollider", "CarrerModeActivity", "ArrivalUnloading"}, false});
    wants.push_back({s + "/ArrivalBay/Stop", {"BusStopManager"}, true});
    wants.push_back({s + "/ArrivalBay/Stop/Marker", {"LineRenderer"}, true});
    wants.push_back({s + "/ArrivalBay/DockPose", {}, true});
    wants.push_back({s + "/ArrivalBay/ExitPoint", {}, true});
  }
  for (int i = 0; i < 12; ++i) {
    // Two digits with a leading zero: Instruction00 to Instruction11.
    char path[64];
    std::snprintf(path, sizeof path, "PathInstructions/Instruction%02d", i);
    wants.push_back({path, {}, false});
  }
  for (const Pair& p : Pairs()) wants.push_back({"DrivingRoutes/" + p.from + "-" + p.to, {}, true});
  for (const Want& want : wants) {
    engine::GameObject* o = region->Find(want.path);
    // Fatal, because the component checks below dereference the object.
    ASSERT_NE(o, nullptr) << want.path;
    EXPECT_EQ(region->ActiveInFile(want.path), want.activeAtLoad) << want.path;
    for (const std::string& type : want.components)
      EXPECT_NE(region->ComponentNamed(*o, type), nullptr) << want.path << " has no " << type;
  }
  for (const char* bus : {"Buses/PlayerBus", "Buses/PlayerBus2", "Buses/PlayerBus3"})
    EXPECT_EQ(region->Find(bus)->tag(), "Player") << bus;
}

TEST_F(CareerRegionLayout, TheIntroBannerNamesTheDepartureStation) {
  const engine::GameObject* controller = region->Find("GameController");
  ASSERT_NE(controller, nullptr);
  const auto* career = controller->GetComponent<game::GameplayCarrerMode>();
  ASSERT_NE(career, nullptr);
  ASSERT_TRUE(career->introTitle) << "the career script has the banner's title";
  // Compares the objects themselves, so a different text that happens to hold the same words does
  // not pass.
  EXPECT_EQ(&career->introTitle->gameObject(), region->Find("Canvas/Intro/Banner/Title"));
  const int departure = game::SaveData::Instance->sat1;
  // The id indexes the names below, so its range is settled first. An id of 1 asks for "ABU DHABI
  // BUS STATION".
  ASSERT_GE(departure, 0);
  ASSERT_LT(departure, 4);
  // Written out here because the banner is in capitals for all four, while the station records
  // keep "Sharjah" and "Ajman" in mixed case.
  const char* const names[] = {"DUBAI", "ABU DHABI", "SHARJAH", "AJMAN"};
  EXPECT_EQ(career->introTitle->text, std::string(names[departure]) + " BUS STATION");
}

TEST_F(CareerRegionLayout, EachStationRecordAndArrivalBayPointAtTheStationsOwnParts) {
  const std::map<std::string, std::pair<int, std::string>> records = {
      {"Dubai", {0, "DUBAI"}}, {"AbuDhabi", {1, "ABU DHABI"}}, {"Sharjah", {2, "Sharjah"}}, {"Ajman", {3, "Ajman"}}};
  for (const auto& [name, record] : records) {
    SCOPED_TRACE(name);
    const std::string s = "Stations/" + name;
    const auto* data = region->Find(s)->GetComponent<game::StationsData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->id, record.first);
    EXPECT_EQ(data->stationName, record.second);
    EXPECT_EQ(PathOf(data->Station.Get()), s);
    // startPoint and StartPoint are two separate fields that differ in one capital: the first has
    // to give the place where the bus starts, the second the departure marker. Swapping them would
    // still compile.
    EXPECT_EQ(PathOf(data->startPoint.Get()), s + "/BusStart");
    EXPECT_EQ(PathOf(data->StartPoint.Get()), s + "/DepartureMarker");
    EXPECT_EQ(PathOf(data->DestinationPoint.Get()), s + "/ArrivalBay");
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(data->Paths.empty());
    for (const auto& path : data->Paths) EXPECT_TRUE(PathOf(path.Get()).starts_with(s + "/Paths/"));
    const engine::GameObject& waiting = *region->Find(s + "/Passengers");
    // Equal sizes come first: they keep the index into the children in range and show that no
    // walker is left out of the record. The order has to match too.
    ASSERT_EQ(static_cast<int>(data->Passegers.size()), waiting.transform().childCount());
    for (size_t i = 0; i < data->Passegers.size(); ++i)
      EXPECT_EQ(data->Passegers[i].Get(), &waiting.transform().GetChild(static_cast<int>(i)).gameObject());
    const engine::GameObject& bay = *region->Find(s + "/ArrivalBay");
    const auto* activity = bay.GetComponent<game::CarrerModeActivity>();
    const auto* unloading = bay.GetComponent<game::ArrivalUnloading>();
    ASSERT_NE(activity, nullptr);
    ASSERT_NE(unloading, nullptr);
    EXPECT_EQ(PathOf(activity->BusStation.Get()), s + "/ArrivalBay/Stop");
    EXPECT_EQ(PathOf(activity->resetPos.Get()), s + "/ArrivalBay/DockPose");
    EXPECT_EQ(PathOf(unloading->ExitPoint.Get()), s + "/ArrivalBay/ExitPoint");
    const auto* stop = region->Find(s + "/ArrivalBay/Stop")->GetComponent<game::BusStopManager>();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(PathOf(stop->particle.Get()), s + "/ArrivalBay/Stop/Marker");
    const auto* trigger = bay.GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_LT(trigger->size.x, 6.0f) << "the trigger covers the bay's lane only";
  }
}

TEST_F(CareerRegionLayout, EveryRouteRunsOnAsphaltFromItsBusStartToItsDockWithPointsAtMostTenMetresApart) {
  for (const Pair& p : Pairs()) {
    SCOPED_TRACE(p.from + "-" + p.to);
    const std::vector<glm::vec3> route = region->Route(p.from, p.to);
    ASSERT_GE(route.size(), 2u);
    EXPECT_LT(Flat(route.front(), region->Position("Stations/" + p.from + "/BusStart")), 0.05f);
    EXPECT_LT(Flat(route.back(), region->Position("Stations/" + p.to + "/ArrivalBay/DockPose")), 0.05f);
    int offRoad = 0;
    for (size_t i = 0; i < route.size(); ++i) {
      const Surface under = region->Under(route[i]);
      // Counts each point off the asphalt but describes just the first three, so a misplaced route
      // does not flood the log. The total is checked after the loop.
      if (!IsAsphalt(under) && ++offRoad <= 3) {
        ADD_FAILURE() << "point " << i << " is on '" << under.name << "' of '" << under.parent << "'";
      }
      EXPECT_NEAR(route[i].y, under.y, 0.02f) << "point " << i << " is not on the road surface";
      if (i > 0) {
        // Measured on the ground plane between neighbours, so the first point has nothing to
        // compare with.
        EXPECT_LE(Flat(route[i - 1], route[i]), 10.0f) << "between points " << i - 1 << " and " << i;
      }
    }
    EXPECT_EQ(offRoad, 0);
  }
}

TEST_F(CareerRegionLayout, TheBaysAreOffTheHighwayAndNoRouteThroughAStationEntersItsBay) {
  for (const char* name : kStations) {
    SCOPED_TRACE(name);
    const std::string s = std::string("Stations/") + name;
    for (const char* part : {"/BusStart", "/ArrivalBay/DockPose"}) {
      const Surface under = region->Under(region->Position(s + part));
      EXPECT_TRUE(IsAsphalt(under)) << part << " is on " << under.name;
      EXPECT_FALSE(IsHighway(under)) << part << " is on the highway";
    }
    // The bay's trigger box, in its own space: no route that only passes the station may reach it.
    const engine::GameObject& bay = *region->Find(s + "/ArrivalBay");
    const auto* box = bay.GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    for (const Pair& p : Pairs()) {
      // A route to this station is meant to end in its bay. Routes that start here are still
      // checked: leaving from BusStart must not cut through the arrival bay.
      if (p.to == name) continue;
      for (const glm::vec3& point : region->Route(p.from, p.to)) {
        // In the bay's own space, relative to the box's centre, the box lies square to the axes
        // however the station is turned. Half the size is then the limit on either side: in a box
        // 5 wide, 2 to the side is inside and 3 is outside. Height is left out.
        const glm::vec3 local = bay.transform().InverseTransformPoint(point) - box->center;
        const bool inside = std::abs(local.x) < box->size.x * 0.5f && std::abs(local.z) < box->size.z * 0.5f;
        EXPECT_FALSE(inside) << p.from << "-" << p.to << " enters the bay at " << point.x << ", " << point.z;
        // One point inside is enough to report this route; the next ones would repeat it.
        if (inside) break;
      }
    }
  }
}

TEST_F(CareerRegionLayout, TenToTwentyWalkersWaitOnThePavementByTheDepartureDoorFacingTheRoad) {
  for (const char* name : kStations) {
    SCOPED_TRACE(name);
    const std::string s = std::string("Stations/") + name;
    const engine::GameObject& start = *region->Find(s + "/BusStart");
    // The front door of a bus standing at the start (the bus's right, +x, near its front).
    const glm::vec3 door = start.transform().TransformPoint({1.3f, 0.0f, 5.75f});
    const engine::GameObject& passengers = *region->Find(s + "/Passengers");
    const int count = passengers.transform().childCount();
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 20);
    for (const engine::Transform* child : passengers.transform().children()) {
      const engine::GameObject& walker = child->gameObject();
      SCOPED_TRACE(walker.name());
      EXPECT_NE(region->ComponentNamed(walker, "PassengerAI"), nullptr);
      EXPECT_NE(region->ComponentNamed(walker, "Animator"), nullptr);
      const glm::vec3 at = child->position();
      const Surface under = region->Under(at);
      EXPECT_TRUE(IsPavement(under)) << "stands on " << under.name;
      EXPECT_NEAR(at.y, under.y, 0.02f);
      EXPECT_LT(Flat(at, door), 12.0f) << "too far from the door";
      const glm::vec3 facing = -child->forward();  // the kit's people face -z
      // From the bus's right-hand pavement the road lies towards the bus's left (-x).
      const glm::vec3 toRoad = start.transform().TransformDirection({-1.0f, 0.0f, 0.0f});
      // Both directions are flattened and made unit length, so the dot product is the cosine of
      // the angle between them. More than 0.7 allows a walker to be turned about 45 degrees from
      // the road.
      EXPECT_GT(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), glm::normalize(glm::vec2(toRoad.x, toRoad.z))),
                0.7f)
          << "turned away from the road";
    }
  }
}

TEST_F(CareerRegionLayout, EachInstructionsArrowsLieAlongTheRoutesItServesAndNowhereElse) {
  // Index -> the route keys it serves; 04 and 09 serve none.
  const std::vector<std::vector<Pair>> served = {
      {{"Dubai", "AbuDhabi"}},
      {{"Dubai", "Sharjah"}, {"AbuDhabi", "Dubai"}},
      {{"Dubai", "Ajman"}, {"AbuDhabi", "Sharjah"}},
      {{"Sharjah", "Dubai"}},
      {},
      {{"Sharjah", "AbuDhabi"}},
      {{"Ajman", "Sharjah"}},
      {{"Ajman", "AbuDhabi"}},
      {{"Ajman", "Dubai"}},
      {},
      {{"AbuDhabi", "Ajman"}},
      {{"Sharjah", "Ajman"}},
  };
  // The position in the table is the instruction's number, so a row inserted or moved would shift
  // the ones after it.
  for (size_t i = 0; i < served.size(); ++i) {
    char path[64];
    std::snprintf(path, sizeof path, "PathInstructions/Instruction%02zu", i);
    SCOPED_TRACE(path);
    std::vector<glm::vec3> arrows;
    for (const engine::Transform* child : region->Find(path)->transform().children())
      if (child->gameObject().name().starts_with("Arrow")) {
        const std::vector<glm::vec3> points = child->gameObject().GetComponent<engine::LineRenderer>()->positions;
        arrows.push_back(points[1]);  // the tip
      }
    if (served[i].empty()) {
      // An instruction that serves no route must show no arrows, and there is no line to measure
      // them against, hence the continue.
      EXPECT_TRUE(arrows.empty());
      continue;
    }
    std::vector<std::vector<glm::vec3>> routes;
    for (const Pair& p : served[i]) routes.push_back(region->Route(p.from, p.to));
    for (const glm::vec3& tip : arrows) {
      // An instruction may serve two routes, so it is enough for the tip to lie near one of them.
      float nearest = std::numeric_limits<float>::max();
      for (const auto& route : routes) nearest = std::min(nearest, DistanceToLine(route, tip));
      EXPECT_LT(nearest, 1.5f) << "an arrow at " << tip.x << ", " << tip.z << " is off the routes";
    }
    // No 60 m of a served route goes without an arrow.
    for (const auto& route : routes) {
      // Metres driven since the last arrow. It starts at zero at the departure, so the first arrow
      // also has to come within 60 m. The last waypoint, at the dock, is not looked at.
      float sinceArrow = 0.0f;
      for (size_t k = 1; k + 1 < route.size(); ++k) {
        sinceArrow += Flat(route[k - 1], route[k]);
        // Waypoints are at most 10 m apart and tips at most 1.5 m to the side. On a straight
        // stretch, an arrow midway between two points is then about 5.2 m from either, inside the
        // 6 m.
        const bool arrowHere =
            std::any_of(arrows.begin(), arrows.end(), [&](const glm::vec3& tip) { return Flat(tip, route[k]) < 6.0f; });
        if (arrowHere) sinceArrow = 0.0f;
        EXPECT_LT(sinceArrow, 60.0f) << "no arrow for 60 m before point " << k;
        // Stops at the first gap, or the same one would be reported again at each point up to the
        // next arrow.
        if (sinceArrow >= 60.0f) break;
      }
    }
  }
}

TEST_F(CareerRegionDrive, AComputerDriverTakesTheBusAlongEveryRouteToTheDockInTwoToFiveMinutes) {
  engine::GameObject* bus = region->Find("Buses/PlayerBus");
  ASSERT_NE(bus, nullptr);
  // Only the roads, the ground and the bus take part: the level's controller would take the bus
  // over, and the props, people and screens only slow the physics world's steps down.
  const std::set<std::string> driving = {"Environment", "Sun",   "Ground",       "Roads",
                                         "Junctions",   "Buses", "DrivingRoutes"};
  for (engine::GameObject* root : region->e->world().RootObjects())
    if (!driving.contains(root->name())) root->SetActive(false);
  // The bus is off in the scene file, and the controller that would switch it on has just been
  // taken out.
  bus->SetActive(true);
  auto* vehicle = bus->GetComponent<vehicle::VehicleController>();
  auto* body = bus->GetComponent<engine::Rigidbody>();
  ASSERT_NE(vehicle, nullptr);
  ASSERT_NE(body, nullptr);
  for (const Pair& p : Pairs()) {
    const std::string name = p.from + "-" + p.to;
    SCOPED_TRACE(name);
    const engine::GameObject& start = *region->Find("Stations/" + p.from + "/BusStart");
    // Set down 5 cm above the start point, so that the bus settles onto the road and does not
    // begin inside it.
    bus->transform().SetPosition(start.transform().position() + glm::vec3(0, 0.05f, 0));
    bus->transform().SetRotation(start.transform().rotation());
    // The same bus drives the twelve routes one after another. Clearing the kinematic flag and
    // both velocities and switching engine and control on again keeps one run's end from leaking
    // into the next one's start.
    body->isKinematic = false;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    vehicle->engineRunning = true;
    vehicle->canControl = true;
    std::vector<glm::vec3> route = region->Route(p.from, p.to);
    ASSERT_GE(route.size(), 2u);
    // Built after the bus has been moved, because the follower takes on the route from where the
    // bus stands at construction. Built earlier, it would join from the place where the last route
    // ended.
    app::RouteFollower follower(*bus, route);
    ASSERT_EQ(follower.Start(), "");
    float seconds = 0.0f, worst = 0.0f;
    glm::vec3 worstAt(0.0f);
    // The loop runs half a minute past the five minutes allowed, so a slow drive is still measured
    // and printed with its real time. A bus that does not arrive is given up after about 16,500
    // frames.
    while (seconds < 330.0f && !follower.atEnd()) {
      region->e->RunFrames(1, kStep);
      seconds += kStep;
      // The clock starts again from zero for each route, which works because the follower is new
      // each time too.
      follower.Update(seconds);
      // Measured from the bus to the full route, independent of the follower's own account of how
      // far off it is.
      const float off = DistanceToLine(route, bus->transform().position());
      if (off > worst) worst = off, worstAt = bus->transform().position();
    }
    // Runs after a timeout as well, so that no computer driver from this route is still at work
    // when the next follower starts.
    follower.Stop();
    const float miss = Flat(bus->transform().position(), route.back());
    std::printf(
        "  %-18s %5.0f m in %5.1f s of game time, %.2f m off the route at most (at %.0f, %.0f), %.2f m "
        "from the dock\n",
        name.c_str(), follower.progress().length(), seconds, worst, worstAt.x, worstAt.z, miss);
    std::fflush(stdout);  // a line per route as it is driven
    // atEnd is the follower's own word that it has arrived; the distance to the dock, taken from
    // the bus's position, checks it independently.
    EXPECT_TRUE(follower.atEnd()) << "did not come to rest at the end";
    EXPECT_LT(miss, 3.0f);
    EXPECT_LT(worst, 2.5f);
    EXPECT_GE(seconds, 120.0f);
    EXPECT_LE(seconds, 300.0f);
  }
}
