/*
 * Exercises a line's point list through its indexed setters, its conversion to world space, and
 * the registry's calls and field writes by name. Tests start from their own TestEngine, so the
 * world and the log they read hold nothing from another test.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(LineRenderer, PositionsAreSetByIndexAndOutOfRangeIsRefused) {
  testing_support::TestEngine e;
  auto& line = e->world().CreateObject("Route").AddComponent<LineRenderer>();
  EXPECT_EQ(line.positionCount(), 0);
  line.SetPositionCount(3);
  line.SetPosition(0, {0, 0, 0});
  line.SetPosition(2, {0, 0, 10});
  // With 3 points the valid indexes are 0 to 2, so 3 and -1 fall just outside either end. Both
  // writes must leave the list as it was.
  line.SetPosition(3, {9, 9, 9});
  line.SetPosition(-1, {9, 9, 9});
  // Point 1 was never written, so its zero comes from growing the list.
  EXPECT_EQ(line.positions, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}, {0, 0, 10}}));
  EXPECT_TRUE(e->log().Contains("point 3 is outside its 3 points"));
  EXPECT_EQ(line.GetPosition(2), glm::vec3(0, 0, 10));
  // A read past the end gives the zero vector instead of failing.
  EXPECT_EQ(line.GetPosition(7), glm::vec3(0.0f));
  line.SetPositionCount(2);
  EXPECT_EQ(line.positions, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}})) << "shrinking keeps the first points";
  line.SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  EXPECT_EQ(line.positionCount(), 4);
  // A negative count empties the list.
  line.SetPositionCount(-2);
  EXPECT_EQ(line.positionCount(), 0);
}

TEST(LineRenderer, PointsInTheObjectsSpaceFollowItIntoTheWorld) {
  testing_support::TestEngine e;
  GameObject& rope = e->world().CreateObject("Rope");
  rope.transform().SetPosition({5, 0, 0});
  rope.transform().SetLocalScale({2, 2, 2});
  auto& line = rope.AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {0, 1, 0}});
  EXPECT_EQ(line.WorldPositions(), line.positions) << "world-space points are drawn as they are";
  // Scale comes before position: (0, 1, 0) doubles to (0, 2, 0), then moves by 5 to (5, 2, 0).
  line.useWorldSpace = false;
  EXPECT_EQ(line.WorldPositions(), (std::vector<glm::vec3>{{5, 0, 0}, {5, 2, 0}}));
}

TEST(LineRenderer, RegisteredOperationsSetPointsWidthAndColour) {
  testing_support::TestEngine e;
  auto& line = e->world().CreateObject("Guide").AddComponent<LineRenderer>();
  const FieldContext context{&*e};
  Registry& r = e->registry();
  // An empty string from Call means success. The count goes first, since SetPosition refuses an
  // index outside it.
  EXPECT_EQ(r.Call(line, "SetPositionCount", {2}, context), "");
  EXPECT_EQ(r.Call(line, "SetPosition", {1, {0, 0, 3}}, context), "");
  EXPECT_EQ(r.Call(line, "SetWidth", {0.5}, context), "");
  EXPECT_EQ(r.Call(line, "SetColor", {{1, 1, 0, 1}}, context), "");
  EXPECT_EQ(line.GetPosition(1), glm::vec3(0, 0, 3));
  EXPECT_FLOAT_EQ(line.startWidth, 0.5f);
  EXPECT_FLOAT_EQ(line.endWidth, 0.5f);
  EXPECT_EQ(line.endColor, glm::vec4(1, 1, 0, 1));
  const TypeInfo* info = r.Find("LineRenderer");
  ASSERT_NE(info, nullptr);
  info->FindField("positions")->set(line, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, context);
  EXPECT_EQ(line.positionCount(), 3);
}
