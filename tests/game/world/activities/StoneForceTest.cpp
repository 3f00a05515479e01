// A falling rock's spin: torque about the world's left axis while the force lasts, none after the
// first 5 seconds, and none at all on a rock without addForce.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/activities/StoneForce.h"
#include "support/TestEngine.h"

// Compares a rock's angular velocity at three moments, 2.5 s, 4.9 s and 7.9 s after it is switched
// on, once with addForce and once without. Gravity and angular drag are off, so a change in spin
// can come only from the component's torque.
TEST(StoneForce, ARockSpinsUpAboutTheLeftAxisForFiveSecondsAndThenKeepsItsSpin) {
  struct Case {
    const char* name;
    bool addForce;
  };
  const Case cases[] = {{"pushed", true}, {"left alone", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine te;
    engine::GameObject& rock = te->world().CreateObject("Rock");
    // Kept inactive until addForce and force are set, so the component starts with the case's
    // values.
    rock.SetActive(false);
    auto& body = rock.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.angularDrag = 0.0f;
    body.mass = 100.0f;
    rock.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& spin = rock.AddComponent<game::StoneForce>();
    spin.addForce = c.addForce;
    spin.force = 50.0f;
    rock.SetActive(true);
    te->RunSeconds(2.5, 1.0f / 60.0f);
    const glm::vec3 early = body.angularVelocity();
    te->RunSeconds(2.4, 1.0f / 60.0f);
    const glm::vec3 atFive = body.angularVelocity();
    te->RunSeconds(3.0, 1.0f / 60.0f);
    const glm::vec3 later = body.angularVelocity();
    if (c.addForce) {
      EXPECT_LT(early.x, -0.1f) << "the spin is about -x";
      // Both values are negative, so less means faster. Steady torque would give a ratio of 4.9 /
      // 2.5, about 1.96.
      EXPECT_LT(atFive.x, early.x * 1.5f) << "and keeps growing while the force lasts";
      // The last 0.1 s of torque adds about 2 percent, within the 5 allowed.
      EXPECT_NEAR(later.x, atFive.x, std::abs(atFive.x) * 0.05f) << "then no more torque";
    } else {
      EXPECT_NEAR(glm::length(later), 0.0f, 1e-4f);
    }
    // The force ends at zero even on the rock that was never pushed.
    EXPECT_FLOAT_EQ(spin.force, 0.0f);
    EXPECT_NEAR(early.y, 0.0f, 1e-3f);
    EXPECT_NEAR(early.z, 0.0f, 1e-3f);
  }
}
