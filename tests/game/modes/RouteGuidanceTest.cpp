// The route guidance on a straight road: the line leads to the nearer stop, a stop within 10 m is
// dropped with nothing drawn that step, then the line leads on; the final destination once the
// stops are used up, no update within 0.5 m of it. The direction prompts and the crane's line.

#include <string>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RoadRenderer.h"
#include "game/level/LevelStartScene.h"
#include "game/modes/GiveDirection.h"
#include "game/modes/LineRendererArrow.h"
#include "game/modes/MiniMapManager.h"

using game::MiniMapManager;

namespace {

// Adds a straight road with a navigation mesh, a bus and a guide to the started level. busstation
// is left unset here, so a test that needs a final destination assigns it itself.
class RouteGuidance : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    StartLevel();
    // The parent stays inactive until the road has its points and width, so the road does not come
    // alive half configured. The mesh is built after that, from the active road.
    engine::GameObject& roads = Make("Roads", nullptr, false);
    auto& road = Make("Piece0", &roads).AddComponent<engine::RoadRenderer>();
    // The road covers x from -20 to 400 and, at 10 wide, z from -5 to 5. The stops are placed at z
    // 3, which keeps them on it.
    road.points = {{-20, 0, 0}, {400, 0, 0}};
    road.width = 10.0f;
    roads.SetActive(true);
    auto& surface = Make("Navigation").AddComponent<engine::NavMeshSurface>();
    surface.sources = {&roads};
    surface.BuildNavMesh();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // mesh.
    ASSERT_TRUE(surface.navMesh().valid());
    bus = &Make("GuidedBus");
    line = &Make("Line").AddComponent<engine::LineRenderer>();
    guide = &Make("Guide").AddComponent<MiniMapManager>();
    guide->player = bus;
    guide->lineRenderer = line;
  }
  engine::GameObject& Stop(const std::string& name, float x) {
    engine::GameObject& stop = Make(name);
    stop.transform().SetPosition({x, 0, 3});
    return stop;
  }
  // An empty line gives -1, which is far from the x of every stop used here, so a missing line
  // fails the check instead of reading past an empty list.
  float LineEndX() { return line->positionCount() > 0 ? line->positions.back().x : -1.0f; }

  engine::GameObject* bus = nullptr;
  engine::LineRenderer* line = nullptr;
  MiniMapManager* guide = nullptr;
};

}  // namespace

// Each MyUpdate call is one guidance step. No frames run in between, so the guide's own timer adds
// no steps.
TEST_F(RouteGuidance, LeadsToTheNearerStopThenDropsItThenLeadsOn) {
  // The farther stop is listed first, so a guide that took the list in order would fail the first
  // check.
  guide->destinations = {&Stop("Far", 300), &Stop("Near", 120)};
  bus->transform().SetPosition({0, 0, 0});
  guide->MyUpdate();
  EXPECT_NEAR(LineEndX(), 120.0f, 0.5f) << "the nearer stop first";
  bus->transform().SetPosition({113, 0, 0});  // within 10 m of Near
  // A made-up line serves as a marker: if the dropping step drew or cleared anything, these two
  // points would be gone. The bus is about 7.6 m from Near, 7 along the road and 3 across it.
  line->SetPositions({{1, 0, 1}, {2, 0, 2}});
  guide->MyUpdate();
  EXPECT_EQ(guide->destinations.size(), 1u);
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->positions[0], glm::vec3(1, 0, 1)) << "the dropping step draws nothing";
  guide->MyUpdate();
  EXPECT_NEAR(LineEndX(), 300.0f, 0.5f) << "then on to the other stop";
  EXPECT_NEAR(line->positions.front().x, 113.0f, 0.5f) << "from the bus";
}

TEST_F(RouteGuidance, FinalDestinationOnceTheStopsAreUsedUp) {
  engine::GameObject& station = Stop("Station", 250);
  guide->busstation = &station;
  bus->transform().SetPosition({0, 0, 0});
  guide->MyUpdate();
  EXPECT_NEAR(LineEndX(), 250.0f, 0.5f);
  // Within 0.5 m of the target (on the mesh) the line is no longer updated.
  bus->transform().SetPosition(guide->destination() + glm::vec3(0.3f, 0, 0));
  // A copy, so it keeps the drawn line for comparison whatever the next steps do to the renderer.
  const auto before = line->positions;
  guide->MyUpdate();
  EXPECT_EQ(line->positions, before);
  // A destination off the mesh (beyond 2 m) is skipped: the line stays.
  station.transform().SetPosition({250, 0, 40});
  // Back at the start the bus is 250 m short of the station, so the 0.5 m rule cannot be what
  // leaves the line alone. The station itself is 35 m beyond the road's edge.
  bus->transform().SetPosition({0, 0, 0});
  guide->MyUpdate();
  EXPECT_EQ(line->positions, before);
}

// Uses a second guide, switched on at a known moment, because the fixture's guide has been running
// since SetUp. It has neither bus nor line, and its steps are counted all the same.
TEST_F(RouteGuidance, StartsTwoSecondsInAndStepsFourTimesASecond) {
  engine::GameObject& object = Make("LateGuide", nullptr, false);
  auto& late = object.AddComponent<MiniMapManager>();
  object.SetActive(true);
  const double t0 = Now();
  RunUntil(t0 + 1.95);
  EXPECT_EQ(late.steps(), 0);
  RunUntil(t0 + 2.05);
  EXPECT_EQ(late.steps(), 1);
  // The first step falls at 2 s and the next four at 2.25, 2.5, 2.75 and 3 s, which makes five by
  // 3.05 s.
  RunUntil(t0 + 3.05);
  EXPECT_EQ(late.steps(), 5);
}

// Two cases set a pair of flags to pin the order: left wins over forward, and exit left wins over
// exit right.
TEST_F(RouteGuidance, DirectionPromptsTakeTheFirstFlagInOrder) {
  struct Case {
    const char* name;
    bool left, right, exitLeft, exitRight, forward;
    const char* clip;  // "" for silence
  } cases[] = {
      {"left and forward", true, false, false, false, true, "TurnLeft"},
      {"right", false, true, false, false, false, "TurnRight"},
      {"exit left and exit right", false, false, true, true, false, "ExitLeft"},
      {"exit right", false, false, false, true, false, "ExitRight"},
      {"forward", false, false, false, false, true, "GoForward"},
      {"no flag", false, false, false, false, false, ""},
  };
  engine::Collider& player = ColliderTagged("Player");
  for (const Case& c : cases) {
    auto& prompt = Make(std::string("Prompt ") + c.name).AddComponent<game::GiveDirection>();
    prompt.Left = c.left;
    prompt.Right = c.right;
    prompt.ExitLeft = c.exitLeft;
    prompt.ExitRight = c.exitRight;
    prompt.Forward = c.forward;
    // Cleared before every entry, so a clip left from an earlier one cannot pass for a new prompt.
    // The second entry shows that a prompt is not used up by the first.
    ForgetEffect();
    prompt.OnTriggerEnter(ColliderTagged("Traffic"));
    EXPECT_EQ(LastEffect(), "") << c.name << ": only the bus counts";
    for (int entry = 0; entry < 2; ++entry) {
      ForgetEffect();
      prompt.OnTriggerEnter(player);
      EXPECT_EQ(LastEffect(), c.clip) << c.name << ", entry " << entry;
    }
  }
}

// Following depends on the drawing flag and not on the target. The rock is moved while drawing is
// stopped, so a line that still followed would show x 7 instead of 5.
TEST_F(RouteGuidance, CraneLineFollowsOnlyWhileDrawing) {
  engine::GameObject& hook = Make("Hook");
  engine::GameObject& rock = Make("Rock");
  engine::GameObject& other = Make("OtherRock");
  rock.transform().SetPosition({5, 0, 5});
  other.transform().SetPosition({-5, 0, 9});
  engine::GameObject& holder = Make("CraneLine", nullptr, false);
  auto& crane = holder.AddComponent<engine::LineRenderer>();
  auto& arrow = holder.AddComponent<game::LineRendererArrow>();
  arrow.hook = &hook;
  holder.SetActive(true);
  arrow.startDrawing(&rock);
  te.Frames(1);
  ASSERT_EQ(crane.positionCount(), 2);
  EXPECT_EQ(crane.positions[1], glm::vec3(5, 0, 5));
  arrow.stopDrawing();
  rock.transform().SetPosition({7, 0, 7});
  te.Frames(1);
  EXPECT_EQ(crane.positions[1], glm::vec3(5, 0, 5)) << "stopped: the line is frozen";
  EXPECT_TRUE(crane.enabled()) << "and still shown";
  arrow.ChangeTarget(&other);
  te.Frames(1);
  EXPECT_EQ(crane.positions[1], glm::vec3(5, 0, 5)) << "a new target alone does not move the line";
  EXPECT_EQ(arrow.targetPoint(), glm::vec3(-5, 0, 9));
  // Setting the flag directly is enough to resume, and the line then goes to the target chosen
  // while it was stopped.
  arrow.isToDraw = true;
  te.Frames(1);
  EXPECT_EQ(crane.positions[1], glm::vec3(-5, 0, 9));
}
