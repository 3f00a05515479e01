// The world shows one environment at a time: a mode's environment switched on over the scene's
// own must win without the scene's being switched off, and a switched-off one never counts.
#include "engine/render/Environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(Environment, TheWorldShowsTheEnabledOneOfTheHighestPriorityAndTheFirstOnATie) {
  struct Look {
    EnvironmentPreset preset;
    int priority;
    bool active;
  };
  struct Case {
    std::string name;
    std::vector<Look> looks;  // in scene order
    int expected;             // index into looks, -1 for none
  };
  const std::vector<Case> cases = {
      {"none in the scene", {}, -1},
      {"the only one switched off", {{EnvironmentPreset::DesertCity, 0, false}}, -1},
      {"equal priorities: the first",
       {{EnvironmentPreset::DesertCity, 0, true}, {EnvironmentPreset::Snow, 0, true}},
       0},
      {"a later one of higher priority",
       {{EnvironmentPreset::DesertCity, 0, true}, {EnvironmentPreset::Countryside, 1, true}},
       1},
      {"a higher one switched off does not count",
       {{EnvironmentPreset::DesertCity, 0, true}, {EnvironmentPreset::Snow, 1, false}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine e;
    std::vector<Environment*> made;
    for (const Look& look : c.looks) {
      GameObject& object = e->world().CreateObject("Environment");
      auto& environment = object.AddComponent<Environment>();
      environment.ApplyPreset(look.preset);
      environment.priority = look.priority;
      object.SetActive(look.active);
      made.push_back(&environment);
    }
    const Environment* expected = c.expected < 0 ? nullptr : made[static_cast<size_t>(c.expected)];
    EXPECT_EQ(Environment::Current(e->world()), expected);
  }
}
