// The rope on the physics world: a hook hangs its length below the point it hangs from, follows
// that point when it moves, and rises or sinks when the length is changed and re-applied.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "packages/rope/RopeSimulation.h"
#include "support/TestEngine.h"

namespace {

// A hook of 20 kg hung from a fixed tip at height 20, with no ground beneath, so even the longest
// rope hangs free.
struct RopeRig {
  testing_support::TestEngine te;
  engine::GameObject* top = nullptr;
  engine::GameObject* hook = nullptr;
  rope::RopeSimulation* rope = nullptr;

  explicit RopeRig(float length = 5.0f) {
    engine::World& w = te->world();
    top = &w.CreateObject("Tip");
    top->transform().SetPosition({0, 20, 0});
    hook = &w.CreateObject("Hook");
    auto& body = hook->AddComponent<engine::Rigidbody>();
    body.mass = 20.0f;
    body.angularDrag = 0.5f;
    body.drag = 0.3f;  // the air a swinging hook pushes aside
    hook->AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    engine::GameObject& ropeObject = w.CreateObject("Rope");
    // The rope stays inactive until its top, load and length are set, as it is hung when it
    // becomes active.
    ropeObject.SetActive(false);
    ropeObject.AddComponent<engine::LineRenderer>();
    rope = &ropeObject.AddComponent<rope::RopeSimulation>();
    rope->top = top;
    rope->load = &body;
    rope->ropeLength = length;
    ropeObject.SetActive(true);
  }
  // Fixed steps of 1/60 s keep the physics the same from run to run.
  void Run(double seconds) { te->RunSeconds(seconds, 1.0f / 60.0f); }
  // How far below the top the hook hangs, and how far off to the side.
  float Drop() const { return top->transform().position().y - hook->transform().position().y; }
  float Side() const {
    const glm::vec3 d = hook->transform().position() - top->transform().position();
    // Leaves out height, so a hook straight below the top gives 0 whatever the rope's length.
    return glm::length(glm::vec2(d.x, d.z));
  }
};

}  // namespace

TEST(RopeSimulation, TheHookSettlesItsLengthBelowTheTopAndTheLineDrawsTheRope) {
  for (float length : {2.0f, 5.0f, 12.0f}) {
    SCOPED_TRACE(length);
    RopeRig rig(length);
    rig.Run(4.0);
    // The tolerance grows with the rope: 0.12 m for 2 m and 0.72 m for 12 m.
    EXPECT_NEAR(rig.Drop(), length, 0.06f * length) << "a taut rope neither stretches much nor goes slack";
    EXPECT_LT(rig.Side(), 0.05f);
    const auto* line = rig.rope->gameObject().GetComponent<engine::LineRenderer>();
    ASSERT_GE(line->positionCount(), 2);
    // The line runs from the top to the hook, so its first point sits at the tip's height and its
    // last at the hook.
    EXPECT_NEAR(line->positions.front().y, 20.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(line->positions.back(), rig.hook->transform().position()), 0.0f, 0.05f);
  }
}

TEST(RopeSimulation, ALengthChangeTakesEffectOnlyOnceItIsReAppliedAndStaysWithinTheWinchLimits) {
  struct Case {
    const char* name;
    float asked;
    float expected;
  };
  // Lengths are held between 1 and 30 m: asking for -3 gives 1 and asking for 80 gives 30.
  const Case cases[] = {
      {"paid out", 9.0f, 9.0f},
      {"hauled in", 2.5f, 2.5f},
      {"below the shortest", -3.0f, 1.0f},
      {"beyond the drum", 80.0f, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RopeRig rig(5.0f);
    rig.Run(3.0);
    // Setting the field alone moves nothing; UpdateSpring() applies it, and also writes the
    // limited value back into ropeLength.
    rig.rope->ropeLength = c.asked;
    rig.Run(1.0);
    EXPECT_NEAR(rig.Drop(), 5.0f, 0.3f) << "the new length is not applied yet";
    EXPECT_FLOAT_EQ(rig.rope->appliedLength(), 5.0f);
    rig.rope->UpdateSpring();
    EXPECT_FLOAT_EQ(rig.rope->ropeLength, c.expected);
    EXPECT_FLOAT_EQ(rig.rope->appliedLength(), c.expected);
    rig.Run(6.0);
    // The fixed 0.1 m keeps the check fair for short ropes: 0.18 m of play at 1 m, 2.5 m at 30 m.
    EXPECT_NEAR(rig.Drop(), c.expected, 0.08f * c.expected + 0.1f);
  }
}

TEST(RopeSimulation, TheHookSwingsAfterTheTopMovesAndComesBackUnderIt) {
  RopeRig rig(6.0f);
  rig.Run(3.0);
  rig.top->transform().SetPosition({3, 20, 0});
  rig.Run(0.3);
  EXPECT_GT(rig.Side(), 0.5f) << "the hook lags behind the boom tip";
  float widest = 0.0f;
  // Samples 3 s of swing and keeps the widest, because a single look could catch the hook just as
  // it passes under the top.
  for (int i = 0; i < 60; ++i) {
    rig.Run(0.05);
    widest = std::max(widest, rig.Side());
  }
  EXPECT_GT(widest, 0.5f);
  // Drag has to take the swing out, which needs far longer than the swing itself.
  rig.Run(40.0);
  EXPECT_LT(rig.Side(), 0.3f) << "the swing dies away";
  EXPECT_NEAR(rig.Drop(), 6.0f, 0.4f);
}

TEST(RopeSimulation, ADisabledRopeLeavesTheWorldAndHangsAgainWhenEnabled) {
  RopeRig rig(4.0f);
  rig.Run(1.0);
  rig.rope->gameObject().SetActive(false);
  // Switching the rope off empties its points and sets the applied length to 0, while ropeLength
  // keeps the 4 m it is hung with again later.
  EXPECT_TRUE(rig.rope->Points().empty());
  EXPECT_FLOAT_EQ(rig.rope->appliedLength(), 0.0f);
  rig.Run(1.0);
  // The hook hung at about 16, so below 13 means it has dropped more than 3 m and was not merely
  // swinging.
  EXPECT_LT(rig.hook->transform().position().y, 13.0f) << "the hook falls once nothing holds it";
  rig.rope->gameObject().SetActive(true);
  rig.Run(3.0);
  EXPECT_NEAR(rig.Drop(), 4.0f, 0.3f);
}
