// A spray's drops fall from its origin down to its height and start again at the top, spread out
// in time so the stream never empties.

#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "game/world/props/WaterSpray.h"
#include "support/TestEngine.h"

TEST(WaterSpray, DropsFallWithinTheSprayAndStartAgainAtTheTop) {
  testing_support::TestEngine te;
  engine::GameObject& nozzle = te->world().CreateObject("Spray");
  auto& spray = nozzle.AddComponent<game::WaterSpray>();
  spray.height = 3.0f;
  spray.speed = 6.0f;
  for (int i = 0; i < 12; ++i) te->world().CreateObject("Drop", &nozzle.transform());
  int restarts = 0;
  float previous = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    te.Frames(1);
    std::set<int> bands;  // which quarter of the fall each drop is in
    for (int i = 0; i < 12; ++i) {
      const glm::vec3 p = nozzle.transform().GetChild(i).localPosition();
      EXPECT_LE(p.y, 0.0f);
      EXPECT_GE(p.y, -3.0f);
      EXPECT_LE(std::abs(p.x), spray.spread.x + 1e-4f);
      bands.insert(static_cast<int>(-p.y / 0.75f));
    }
    EXPECT_GE(bands.size(), 3u) << "frame " << frame << ": the drops are spread along the fall";
    const float y = nozzle.transform().GetChild(0).localPosition().y;
    if (y > previous + 1.0f) ++restarts;
    previous = y;
  }
  // 2 s at 6 m/s down a 3 m fall: each drop starts again about 4 times.
  EXPECT_GE(restarts, 3);
  EXPECT_LE(restarts, 5);
}
