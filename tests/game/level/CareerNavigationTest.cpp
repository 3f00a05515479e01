// The career region's navigation mesh: every route between two stations has a path from the
// departure's bus start to the destination's dock, and it follows the roads: each corner and every
// metre between two corners lies on a road piece or a junction patch, never on the sand or the
// pavement (checked against the colliders the bus drives on, not against the mesh itself).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/AutoResetCheck.h"
#include "game/level/BusResetSystem.h"
#include "game/level/GameplayCarrerMode.h"
#include "support/TestEngine.h"

namespace {

// The collider straight below `p`, by the name of its object ("" for none).
std::string SurfaceUnder(engine::Engine& e, const glm::vec3& p) {
  engine::RaycastHit hit;
  if (!e.physics().Raycast(p + glm::vec3(0, 5, 0), {0, -1, 0}, 10.0f, hit) || hit.collider == nullptr) return "";
  return hit.collider->gameObject().name();
}

bool Drivable(const std::string& name) { return name.starts_with("Piece") || name.starts_with("Patch"); }

}  // namespace

TEST(CareerNavigation, EveryRouteHasAPathThatStaysOnTheRoads) {
  testing_support::TestEngine te;
  game::StartGame(*te.engine);
  ASSERT_TRUE(te->scenes().LoadNow("CarrerMode"));
  te.Frames(2);
  // Only the ground is looked at below: the buses (one stands at the departure) and the road
  // traffic are put away.
  te->world().FindByPath("Buses")->SetActive(false);
  te->world().FindByPath("TrafficHolder")->SetActive(false);
  te.Frames(1);
  const engine::NavMesh* mesh = engine::NavMeshSurface::Current(te->world());
  ASSERT_NE(mesh, nullptr) << "the career region has no navigation mesh";
  engine::GameObject* routes = te->world().FindByPath("DrivingRoutes");
  ASSERT_NE(routes, nullptr);
  int checked = 0;
  for (engine::Transform* route : routes->transform().children()) {
    const std::string name = route->gameObject().name();
    ASSERT_GE(route->childCount(), 2) << name;
    const glm::vec3 from = route->GetChild(0).position();
    const glm::vec3 to = route->GetChild(route->childCount() - 1).position();
    engine::NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath(from, to, path)) << name;
    EXPECT_EQ(path.status, engine::NavMeshPath::Status::Complete) << name;
    EXPECT_LT(glm::distance(path.corners.back(), to), 2.0f) << name << " ends at the dock";
    for (size_t k = 0; k < path.corners.size(); ++k) {
      const glm::vec3& c = path.corners[k];
      EXPECT_TRUE(Drivable(SurfaceUnder(*te.engine, c))) << name << " corner " << k << " at (" << c.x << ", " << c.z
                                                         << ") is on '" << SurfaceUnder(*te.engine, c) << "'";
      if (k == 0) continue;
      const glm::vec3& b = path.corners[k - 1];
      const int steps = static_cast<int>(glm::distance(b, c));
      for (int s = 1; s < steps; ++s) {
        const glm::vec3 p = glm::mix(b, c, static_cast<float>(s) / static_cast<float>(steps));
        const std::string under = SurfaceUnder(*te.engine, p);
        ASSERT_TRUE(Drivable(under)) << name << ": between corners " << k - 1 << " and " << k << ", (" << p.x << ", "
                                     << p.z << ") is on '" << under << "': a shortcut off the road";
      }
    }
    ++checked;
  }
  EXPECT_EQ(checked, 12) << "four stations, twelve routes";
  game::StopGame(*te.engine);
}

// The reset service against the career region's own mesh: a bus left in the desert is put back on
// a road by itself; one standing at the departure, or driving along the highway, is left alone.
TEST(CareerNavigation, TheBusOffTheMeshIsPutBackOnTheRoadByItself) {
  struct Case {
    const char* name;
    const char* from;  // a waypoint of DrivingRoutes/Dubai-Ajman (its index), or "" for the desert
    int waypoint;
    bool reset;
  } cases[] = {
      {"in the desert", "", 0, true},
      {"at the departure", "DrivingRoutes/Dubai-Ajman", 0, false},
      {"half-way along the route", "DrivingRoutes/Dubai-Ajman", -1, false},
  };
  for (const Case& c : cases) {
    testing_support::TestEngine te;
    game::StartGame(*te.engine);
    ASSERT_TRUE(te->scenes().LoadNow("CarrerMode"));
    te.Frames(180);  // the route lines have handed over their points
    engine::GameObject* controller = te->world().FindByPath("GameController");
    ASSERT_NE(controller, nullptr);
    auto* reset = controller->GetComponent<game::BusResetSystem>();
    ASSERT_NE(reset, nullptr);
    ASSERT_FALSE(reset->points.empty()) << c.name;
    engine::GameObject* bus = reset->player.Get();
    ASSERT_NE(bus, nullptr) << c.name;
    glm::vec3 at(600, 0.6f, 260);
    if (*c.from) {
      engine::Transform& route = te->world().FindByPath(c.from)->transform();
      const int i = c.waypoint < 0 ? route.childCount() / 2 : c.waypoint;
      at = route.GetChild(i).position() + glm::vec3(0, 0.6f, 0);
    }
    bus->transform().SetPosition(at);
    te.Frames(static_cast<int>((game::AutoResetCheck::kOffRoadSeconds + 1.0f) * 60));
    EXPECT_EQ(reset->resetCount(), c.reset ? 1 : 0) << c.name;
    if (c.reset) {
      EXPECT_EQ(reset->lastReason(), "off the road") << c.name;
      engine::NavMeshHit hit;
      EXPECT_TRUE(engine::NavMeshSurface::Current(te->world())->SamplePosition(bus->transform().position(), hit, 6.0f))
          << c.name << ": back over the mesh";
    }
    game::StopGame(*te.engine);
  }
}

// The spoken directions of the job taken only: the saved job's route, guided to as the level
// starts, goes quiet when another job is taken, or the bus hears two routes' prompts.
TEST(CareerNavigation, OnlyTheTakenRoutesDirectionsAreArmed) {
  testing_support::TestEngine te;
  game::StartGame(*te.engine);
  ASSERT_TRUE(te->scenes().LoadNow("CarrerMode"));
  te.Frames(30);
  auto* career = te->world().FindObjectOfType<game::GameplayCarrerMode>();
  ASSERT_NE(career, nullptr);
  engine::GameObject* directions = te->world().FindByPath("Directions");
  ASSERT_NE(directions, nullptr);
  struct Job {
    int from, to;
    const char* key;    // the saved route key
    const char* armed;  // the Directions group that must be the only one active
  } jobs[] = {
      {1, 0, "AbuDhabiDubai", "AbuDhabi-Dubai"},
      {1, 3, "AbuDhabiAjman", "AbuDhabi-Ajman"},
      {3, 1, "AjmanAbuDhabi", "Ajman-AbuDhabi"},
  };
  for (const Job& job : jobs) {
    game::SaveData::Instance->sat1 = job.from;
    game::SaveData::Instance->sat2 = job.to;
    game::SaveData::Instance->currentPath = job.key;
    game::SaveLoadManager::SaveGame();
    career->ActiveInstruction();
    std::vector<std::string> active;
    for (engine::Transform* route : directions->transform().children())
      if (route->gameObject().activeSelf()) active.push_back(route->gameObject().name());
    EXPECT_EQ(active, std::vector<std::string>{job.armed}) << job.key;
  }
  game::StopGame(*te.engine);
}
