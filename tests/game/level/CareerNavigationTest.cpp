// The career region's navigation mesh: every route between two stations has a path from the
// departure's bus start to the destination's dock, and it follows the roads: each corner and every
// metre between two corners lies on a road piece or a junction patch, never on the sand or the
// pavement (checked against the colliders the bus drives on, not against the mesh itself).

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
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
  // Only the ground is looked at below: the buses (one stands at the departure) are put away.
  te->world().FindByPath("Buses")->SetActive(false);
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
