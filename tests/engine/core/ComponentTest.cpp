#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;  // set by each test for its own run
void Note(const std::string& what) { journal->push_back(what); }

struct Plain : Component {};
struct Starts : Component {
  void Start() override { Note("Starts.Start"); }
};
struct Steps : Component {
  void FixedUpdate() override { Note("Steps.FixedUpdate"); }
};
struct StepsToo : Steps {};  // the hook comes from the class in between
struct Updates : Plain {     // a hookless type's subclass with a hook of its own
  void Update() override { Note("Updates.Update"); }
};
struct Follows : Component {
  void LateUpdate() override { Note("Follows.LateUpdate"); }
};
// Switches on `other` in its Update: `other` then starts within the same frame.
struct Enabler : Component {
  Component* other = nullptr;
  void Update() override {
    if (other != nullptr && !other->enabled()) other->SetEnabled(true);
  }
};

}  // namespace

TEST(FrameHooks, ComeFromTheTypeAndEveryClassUpToComponent) {
  struct Case {
    const char* name;
    std::uint8_t hooks, expected;
  };
  using H = FrameHooks;
  const std::vector<Case> cases = {
      {"none", H::Of<Plain>(), 0},
      {"Start", H::Of<Starts>(), H::kStart},
      {"FixedUpdate", H::Of<Steps>(), H::kFixedUpdate},
      {"inherited FixedUpdate", H::Of<StepsToo>(), H::kFixedUpdate},
      {"Update on a hookless base", H::Of<Updates>(), H::kUpdate},
      {"LateUpdate", H::Of<Follows>(), H::kLateUpdate},
      {"Update", H::Of<Enabler>(), H::kUpdate},
  };
  for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

// The frame passes skip only hooks that would do nothing: a registered type's hooks run as they
// always did, an unregistered subclass of a hookless type still gets its own, and a component
// with only a LateUpdate, switched on during Update, still follows in that same frame.
TEST(FrameHooks, EveryHookThatDoesSomethingRunsAsBefore) {
  std::vector<std::string> notes;
  journal = &notes;
  {
    testing_support::TestEngine e;
    Registry& registry = e->registry();
    registry.Add<Plain>("Plain");
    registry.Add<Starts>("Starts");
    registry.Add<Steps>("Steps");
    registry.Add<StepsToo>("StepsToo");
    registry.Add<Follows>("Follows");
    registry.Add<Enabler>("Enabler");  // Updates stays unregistered
    World& w = e->world();
    GameObject& o = w.CreateObject("O");
    o.AddComponent<Plain>();
    o.AddComponent<Starts>();
    o.AddComponent<StepsToo>();
    o.AddComponent<Updates>();
    Enabler& enabler = w.CreateObject("E").AddComponent<Enabler>();
    Follows& late = w.CreateObject("L").AddComponent<Follows>();
    late.SetEnabled(false);
    enabler.other = &late;
    e->RunFrames(1, 0.02f);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"Starts.Start", "Steps.FixedUpdate", "Updates.Update", "Follows.LateUpdate"}));
    notes.clear();
    e->RunFrames(1, 0.02f);
    EXPECT_EQ(notes, (std::vector<std::string>{"Steps.FixedUpdate", "Updates.Update", "Follows.LateUpdate"}));
  }
  journal = nullptr;
}
