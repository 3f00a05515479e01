/*
 * Pins down when component hooks run, when destroyed objects go away, how many fixed steps a frame
 * makes, and which objects the finds by name, tag and path return. Most tests attach a component
 * that writes its hooks into a journal, run frames of a chosen length, and compare the journal
 * with the exact expected sequence, so an extra hook fails as surely as a missing one. Frame
 * lengths matter: a fixed step takes 0.02 s of accumulated time, so a shorter frame may journal no
 * FixedUpdate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Writes every hook it receives into a shared journal, "name.Hook".
struct Recorder : Component {
  // Not owned. It is written to until the component's last hook, so the vector has to be declared
  // before the engine.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
  void Note(const char* hook) { journal->push_back(label + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// How many fixed steps `who` has journalled since the last call; the journal starts afresh.
std::int64_t TakeFixedSteps(std::vector<std::string>& journal, const std::string& who) {
  const auto n = std::count(journal.begin(), journal.end(), who + ".FixedUpdate");
  journal.clear();
  return n;
}

}  // namespace

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartThenFixedUpdateLateUpdate) {
  std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
  testing_support::TestEngine e;
  GameObject& a = e->world().CreateObject("A");
  a.AddComponent<Recorder>(&journal, "a");
  // Both hooks run inside AddComponent, before any frame, because the object is already active.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // 0.02 s is exactly one fixed step, so FixedUpdate appears once; Start comes before it.
  e->Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}));
}

TEST(Lifecycle, AwakeWaitsForActivationAndRunsOnce) {
  std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
  testing_support::TestEngine e;
  GameObject& parent = e->world().CreateObject("P");
  GameObject& child = e->world().CreateObject("C", &parent.transform());
  // The parent is switched off before the component is attached, otherwise AddComponent would run
  // Awake at once.
  parent.SetActive(false);
  child.AddComponent<Recorder>(&journal, "c");
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  // On, off, on again gives OnEnable twice but Awake once. Start is absent because no frame has
  // run.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotUpdated) {
  std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
  testing_support::TestEngine e;
  GameObject& a = e->world().CreateObject("A");
  // With the object inactive, the component can be disabled before its first activation, so Awake
  // is seen without OnEnable.
  a.SetActive(false);
  auto& r = a.AddComponent<Recorder>(&journal, "a");
  r.SetEnabled(false);
  a.SetActive(true);
  e->Frame(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
  r.SetEnabled(true);
  // The earlier frame's 0.02 s went into its own fixed step, and 0.01 s is too short for another,
  // so the journal gets Update and LateUpdate but no FixedUpdate.
  e->Frame(0.01f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DestructionHappensAtTheEndOfTheFrame) {
  std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
  testing_support::TestEngine e;
  GameObject& a = e->world().CreateObject("A");
  auto& r = a.AddComponent<Recorder>(&journal, "a");
  Ref<GameObject> objectRef(a);
  Ref<Recorder> componentRef(r);
  e->Frame(0.01f);
  // Drops the start-up hooks, so that what follows is due to the destruction alone.
  journal.clear();
  e->world().Destroy(a);
  EXPECT_TRUE(objectRef) << "still there until the frame ends";
  e->Frame(0.01f);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  // No Update or LateUpdate is listed: an object waiting for destruction takes no further part in
  // the frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(e->world().Find("A"), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
  testing_support::TestEngine e;
  GameObject& a = e->world().CreateObject("A");
  Ref<GameObject> ref(a);
  e->world().Destroy(a, 1.0f);
  // At 60 frames a second, 59 frames make about 0.983 s, just short of the delay, and two more
  // make about 1.017 s, just past it.
  e.Frames(59);
  EXPECT_TRUE(ref);
  e.Frames(2);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingAParentDestroysChildrenAndSparesSiblings) {
  testing_support::TestEngine e;
  GameObject& root = e->world().CreateObject("Root");
  GameObject& child = e->world().CreateObject("Child", &root.transform());
  GameObject& other = e->world().CreateObject("Other");
  Ref<GameObject> childRef(child), otherRef(other);
  e->world().Destroy(root);
  e->Frame(0.01f);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(otherRef);
}

TEST(Lifecycle, FixedStepsFollowScaledTimeWithAnAccumulator) {
  std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
  testing_support::TestEngine e;
  e->world().CreateObject("A").AddComponent<Recorder>(&journal, "a");
  // Each reading also clears the journal, so every count below covers only the frames since the
  // previous one.
  auto fixedSteps = [&] { return TakeFixedSteps(journal, "a"); };
  e->Frame(0.05f);  // two steps, 0.01 s carried over
  EXPECT_EQ(fixedSteps(), 2);
  e->Frame(0.01f);  // 0.02 accumulated: one step
  EXPECT_EQ(fixedSteps(), 1);
  // At scale 0 even a 0.5 s frame adds nothing to the accumulator; at scale 1 it would be worth
  // many steps.
  e->time().SetTimeScale(0.0f);
  e->Frame(0.5f);
  EXPECT_EQ(fixedSteps(), 0) << "no physics while paused";
}

// A script's "timescale 1e30" once asked one frame for 1e30 seconds of physics steps.
TEST(Lifecycle, ASpedUpFrameRunsABoundedNumberOfFixedStepsAndDropsTheRest) {
  std::vector<std::string> journal;
  testing_support::TestEngine e;
  e->world().CreateObject("A").AddComponent<Recorder>(&journal, "a");
  auto fixedSteps = [&] { return TakeFixedSteps(journal, "a"); };
  const int bound = e->time().maximumFixedSteps();
  // The bound must not cut into normal play: the longest frame allowed, divided by the step
  // length, has to fit under it.
  EXPECT_GE(bound, static_cast<int>(e->time().maximumDeltaTime() / e->time().fixedDeltaTime()))
      << "a slow frame at time scale 1 is simulated whole";
  struct Case {
    const char* what;
    float scale;
    float frame;  // real seconds
    std::int64_t steps;
  };
  // Finite and infinite scales beyond the maximum hit the bound, while a NaN scale or frame time
  // counts as no time at all.
  const Case cases[] = {
      {"the fastest scale, the longest frame", Time::kMaxTimeScale, 1.0f, bound},
      {"a scale past the fastest", 1e30f, 1.0f, bound},
      {"an endless scale", std::numeric_limits<float>::infinity(), 1.0f, bound},
      {"a scale that is no number pauses", std::numeric_limits<float>::quiet_NaN(), 1.0f / 60.0f, 0},
      {"a clock that reads no number", 1.0f, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  // All cases share one engine, so time left over from one, or a NaN stuck in the clock, would
  // show up in the checks after it.
  for (const Case& c : cases) {
    e->time().SetTimeScale(c.scale);
    e->Frame(c.frame);
    ASSERT_EQ(fixedSteps(), c.steps) << c.what;  // unbounded, the next case would never end
    EXPECT_TRUE(std::isfinite(e->time().time())) << c.what;
    // The surplus is gone: the next ordinary frame is one step, as ever.
    e->time().SetTimeScale(1.0f);
    // Exactly one step's worth of time: a second step here would mean that surplus from the
    // sped-up frame had been carried over.
    e->Frame(0.02f);
    EXPECT_EQ(fixedSteps(), 1) << "after " << c.what;
  }
}

TEST(Find, ByNameSeesOnlyActiveObjectsAndByPathSeesAll) {
  testing_support::TestEngine e;
  GameObject& canvas = e->world().CreateObject("Canvas");
  GameObject& panel = e->world().CreateObject("Panel", &canvas.transform());
  panel.SetTag("Player");
  // A bare name also finds an object below the root, not just a root.
  EXPECT_EQ(e->world().Find("Panel"), &panel);
  EXPECT_EQ(e->world().Find("Canvas/Panel"), &panel);
  EXPECT_EQ(e->world().FindWithTag("Player"), &panel);
  panel.SetActive(false);
  EXPECT_EQ(e->world().Find("Panel"), nullptr);
  EXPECT_EQ(e->world().FindWithTag("Player"), nullptr);
  // FindByPath still returns the inactive panel that Find and FindWithTag no longer see.
  EXPECT_EQ(e->world().FindByPath("Canvas/Panel"), &panel);
}
