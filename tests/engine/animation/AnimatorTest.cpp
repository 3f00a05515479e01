/*
 * Drives an Animator through small controllers built in code and checks which state it is in, how
 * far it has played and which clip events fired. Most tests share a door fixture: parameters are
 * set or Play is called, fixed frames are run, then state, pose, probe or log are read. Parameter
 * changes take effect on states only when the animator next advances, hence the frame between
 * setting and checking. The controller is shared with the fixture, so a test that keeps its own
 * pointer can edit it while the animator uses it.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationTestKit.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::EventProbe;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Shortens the condition lists below: with only a name given, the condition asks for a bool or
// trigger that is set.
AnimatorCondition When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                       float threshold = 0.0f) {
  return AnimatorCondition{std::move(parameter), mode, threshold};
}

// A door: Closed until "Open" is triggered (unless "Locked"), then Opening (a 1 s clip sliding
// the leaf 2 m), then Open once the clip has played.
std::shared_ptr<AnimatorController> DoorController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Door";
  c->AddParameter("Open", AnimatorParameterType::Trigger);
  c->AddParameter("Locked", AnimatorParameterType::Bool);
  c->AddState("Closed");
  c->AddState("Opening", "DoorOpen");
  c->AddState("Open");
  // Both conditions must hold at once, so a locked door keeps the trigger waiting.
  c->AddTransition("Closed", "Opening", {When("Open"), When("Locked", AnimatorConditionMode::IfNot)});
  // Binds to the transition inside the controller, so the exit time set below applies to the
  // stored one.
  auto& done = c->AddTransition("Opening", "Open");
  done.hasExitTime = true;
  // Measured in normalized time: 1 is one full pass of the clip, which here takes 1 s.
  done.exitTime = 1.0f;
  return c;
}

// Puts the animator and the event probe on the door and lets the clip move its Leaf child. No
// frame runs in the constructor, so a test can still add clips or change settings before the
// animator first advances.
struct AnimatorFixture {
  testing_support::TestEngine e;
  GameObject& door = e->world().CreateObject("Door");
  GameObject& leaf = e->world().CreateObject("Leaf", &door.transform());
  EventProbe* probe = nullptr;
  Animator* animator = nullptr;

  explicit AnimatorFixture(std::shared_ptr<AnimatorController> controller = DoorController()) {
    testing_support::RegisterEventProbe(e->registry());
    // The states name their clips, so the library must hold this one before Opening plays.
    e->assets().animations().Add(testing_support::SlideClip("DoorOpen", 1.0f, 2.0f));
    probe = &door.AddComponent<EventProbe>();
    animator = &door.AddComponent<Animator>();
    animator->controller = std::move(controller);
  }
  // Rounds to the nearest whole frame, so 0.5 s is 30 frames.
  void Seconds(float seconds) { e->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  float leafZ() const { return leaf.transform().localPosition().z; }
};

}  // namespace

TEST(Animator, TriggerTakesItsTransitionOnceAndIsUsedUp) {
  AnimatorFixture f;
  f.Seconds(0.1f);
  EXPECT_EQ(f.animator->currentStateName(), "Closed");
  f.animator->SetTrigger("Open");
  // The trigger reads as set until a frame lets a transition take it.
  EXPECT_TRUE(f.animator->GetBool("Open"));
  f.e.Frames(1);
  EXPECT_EQ(f.animator->currentStateName(), "Opening");
  EXPECT_FALSE(f.animator->GetBool("Open")) << "the transition used the trigger up";
  // Back in Closed, where a trigger that was still set would open the door again within the next
  // half second.
  f.animator->Play("Closed");
  f.Seconds(0.5f);
  EXPECT_EQ(f.animator->currentStateName(), "Closed") << "a used trigger must not fire again";
}

TEST(Animator, TriggerWaitsWhileAnotherConditionBlocksIt) {
  AnimatorFixture f;
  // The lock is set before any frame runs, so the trigger never meets an unlocked door.
  f.animator->SetBool("Locked", true);
  f.animator->SetTrigger("Open");
  f.Seconds(0.5f);
  EXPECT_EQ(f.animator->currentStateName(), "Closed");
  EXPECT_TRUE(f.animator->GetBool("Open")) << "an unused trigger stays set";
  f.animator->SetBool("Locked", false);
  f.e.Frames(1);
  EXPECT_EQ(f.animator->currentStateName(), "Opening");
  f.animator->ResetTrigger("Open");
}

TEST(Animator, ExitTimeWaitsForTheClipAndItsPoseFollowsTime) {
  AnimatorFixture f;
  f.animator->Play("Opening");
  f.Seconds(0.5f);
  EXPECT_EQ(f.animator->currentStateName(), "Opening");
  EXPECT_NEAR(f.animator->normalizedTime(), 0.5f, 1e-3f);
  EXPECT_NEAR(f.leafZ(), 1.0f, 1e-3f);
  // At 0.95 s the exit time of 1 is not reached; the next 0.1 s passes it. The Open state has no
  // clip, so nothing moves the leaf from z = 2 afterwards.
  f.Seconds(0.45f);
  EXPECT_EQ(f.animator->currentStateName(), "Opening");
  f.Seconds(0.1f);
  EXPECT_EQ(f.animator->currentStateName(), "Open");
  EXPECT_NEAR(f.leafZ(), 2.0f, 1e-4f) << "the leaf keeps the clip's last pose";
}

TEST(Animator, BoolConditionSwitchesStatesBothWaysWithoutRestarting) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("IsMoving", AnimatorParameterType::Bool);
  c->AddState("Stopped");
  // This state has no clip, yet its normalized time still advances, by about 1 per second, which
  // the last check relies on.
  c->AddState("Moving", "", 1.0f, true);
  c->AddTransition("Stopped", "Moving", {When("IsMoving")});
  c->AddTransition("Moving", "Stopped", {When("IsMoving", AnimatorConditionMode::IfNot)});
  AnimatorFixture f(c);
  struct Step {
    bool moving;
    const char* state;
  };
  // The repeated true step keeps the bool set while already in Moving, to show that it causes no
  // second entry.
  for (const Step s : {Step{false, "Stopped"}, Step{true, "Moving"}, Step{true, "Moving"}, Step{false, "Stopped"},
                       Step{true, "Moving"}}) {
    f.animator->SetBool("IsMoving", s.moving);
    f.Seconds(0.25f);
    EXPECT_EQ(f.animator->currentStateName(), s.state) << "IsMoving " << s.moving;
  }
  // The last step already spent 0.25 s in Moving, so the total is near 0.5. A restart on every
  // frame would keep it close to 0.
  f.Seconds(0.25f);
  EXPECT_GT(f.animator->normalizedTime(), 0.45f) << "a held bool does not restart the state it led to";
}

TEST(Animator, NumberConditionsCompareWithTheirThreshold) {
  struct Case {
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;
    bool taken;
  };
  // Greater and Less are strict: a value equal to the threshold does not take the transition.
  const Case cases[] = {
      {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, 0.6f, true},
      {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, 0.5f, false},
      {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, 0.4f, true},
      {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, 0.5f, false},
      {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 3.0f, 3.0f, true},
      {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 3.0f, 2.0f, false},
      {AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 3.0f, 2.0f, true},
      {AnimatorParameterType::Int, AnimatorConditionMode::Greater, 1.0f, 1.0f, false},
  };
  for (const Case& k : cases) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("P", k.type);
    c->AddState("A");
    c->AddState("B");
    c->AddTransition("A", "B", {When("P", k.mode, k.threshold)});
    AnimatorFixture f(c);
    // The setter has to match the declared type, since a mismatched one is reported and ignored.
    if (k.type == AnimatorParameterType::Int)
      f.animator->SetInteger("P", static_cast<int>(k.value));
    else
      f.animator->SetFloat("P", k.value);
    f.e.Frames(1);
    EXPECT_EQ(f.animator->IsInState("B"), k.taken) << "value " << k.value << " threshold " << k.threshold;
  }
}

// The alarm stays set, so the any-state condition holds on every frame spent in Alarmed.
// Normalized time reaching 0.5 after half a second shows that the state was entered once and then
// left to run.
TEST(Animator, AnyStateTransitionLeavesEveryStateButNeverRestartsItsTarget) {
  auto c = DoorController();
  c->AddParameter("Alarm", AnimatorParameterType::Bool);
  c->AddState("Alarmed", "", 1.0f, true);
  c->AddTransition(AnimatorTransition::kAnyState, "Alarmed", {When("Alarm")});
  AnimatorFixture f(c);
  f.animator->Play("Opening");
  // Gets the door under way, so the alarm interrupts a state in the middle of its clip.
  f.e.Frames(2);
  f.animator->SetBool("Alarm", true);
  f.e.Frames(1);
  EXPECT_EQ(f.animator->currentStateName(), "Alarmed");
  f.Seconds(0.5f);
  EXPECT_EQ(f.animator->currentStateName(), "Alarmed");
  EXPECT_NEAR(f.animator->normalizedTime(), 0.5f, 0.02f);
}

TEST(Animator, DisabledAnimatorDoesNotAdvanceAndComesBackInItsDefaultState) {
  AnimatorFixture f;
  f.animator->Play("Opening");
  f.Seconds(0.25f);
  // Checked at the end of this part to prove that the clip had really advanced before the animator
  // was disabled.
  const float time = f.animator->normalizedTime();
  const float z = f.leafZ();
  f.animator->SetEnabled(false);
  f.Seconds(1.0f);
  EXPECT_EQ(f.leafZ(), z) << "no pose changes while disabled";
  f.animator->SetEnabled(true);
  // No frame has run since enabling, so the reset to the default state happens in SetEnabled
  // itself.
  EXPECT_EQ(f.animator->currentStateName(), "Closed") << "re-enabled, it starts over";
  EXPECT_GT(time, 0.2f);

  f.animator->keepStateOnDisable = true;
  f.animator->Play("Opening");
  f.Seconds(0.25f);
  const float kept = f.animator->normalizedTime();
  f.animator->SetEnabled(false);
  // Opening has no transition on this trigger, so setting it while disabled must leave both the
  // state and its time as they were.
  f.animator->SetTrigger("Open");
  f.Seconds(1.0f);
  f.animator->SetEnabled(true);
  EXPECT_EQ(f.animator->currentStateName(), "Opening");
  EXPECT_FLOAT_EQ(f.animator->normalizedTime(), kept);
}

TEST(Animator, ScaledOrRealTimeAndSpeedSetHowFastAStatePlays) {
  struct Case {
    AnimatorUpdateMode mode;
    float timeScale;
    float speed;
    float normalized;  // after 0.5 s of real time
  };
  // The expected value is 0.5 s times the speed, and in Normal mode also times the time scale.
  // Scale 0.5 at speed 1 gives 0.25, while UnscaledTime at scale 0 still gives 0.5.
  const Case cases[] = {
      {AnimatorUpdateMode::Normal, 1.0f, 1.0f, 0.5f},  {AnimatorUpdateMode::Normal, 0.0f, 1.0f, 0.0f},
      {AnimatorUpdateMode::Normal, 0.5f, 1.0f, 0.25f}, {AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f, 0.5f},
      {AnimatorUpdateMode::Normal, 1.0f, 0.5f, 0.25f}, {AnimatorUpdateMode::UnscaledTime, 0.0f, 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    AnimatorFixture f;
    f.animator->updateMode = c.mode;
    f.animator->speed = c.speed;
    f.e->time().SetTimeScale(c.timeScale);
    f.animator->Play("Opening");
    f.Seconds(0.5f);
    EXPECT_NEAR(f.animator->normalizedTime(), c.normalized, 1e-3f)
        << "mode " << static_cast<int>(c.mode) << " scale " << c.timeScale << " speed " << c.speed;
  }
}

// Over 3.1 s the event at 0.25 comes round at 0.25, 1.25 and 2.25, with the next due only at 3.25.
// The event at 0 fires on entry and again at 1, 2 and 3 s, which makes four.
TEST(Animator, ClipEventFiresOncePerLoopAtItsTime) {
  auto spin = testing_support::SlideClip("Spin", 1.0f, 1.0f);
  spin->AddEvent(0.25f, "Hit");
  spin->AddEvent(0.0f, "HitWith", {7});
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Spinning", "Spin", 1.0f, true);
  AnimatorFixture f(c);
  f.e->assets().animations().Add(spin);
  f.Seconds(3.1f);
  ASSERT_EQ(f.probe->hits.size(), 3u);
  // An event fires in the frame that crosses its time, so the recorded time may be up to one frame
  // off; the extra 1% absorbs rounding.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(f.probe->hits[i], 0.25 + static_cast<double>(i), kFrame * 1.01) << i;
  EXPECT_EQ(f.probe->values, (std::vector<int>{7, 7, 7, 7})) << "an event at 0 fires on entry and at each loop";
}

TEST(Animator, EventAtTheEndOfANonLoopingStateFiresOnce) {
  auto c = DoorController();
  AnimatorFixture f(c);
  // Has the same name as the fixture's clip and takes its place in the library, adding an event at
  // the very end.
  auto open = testing_support::SlideClip("DoorOpen", 1.0f, 2.0f);
  open->AddEvent(1.0f, "Hit");
  f.e->assets().animations().Add(open);
  // Removes the exit to Open, the last transition added, before any frame has run.
  c->transitions.pop_back();  // stay in Opening after the clip
  f.animator->Play("Opening");
  // Three times the clip's length, so an end event repeated while the state is held would show up
  // as extra hits.
  f.Seconds(3.0f);
  ASSERT_EQ(f.probe->hits.size(), 1u);
  EXPECT_NEAR(f.probe->hits[0], 1.0, kFrame * 1.01);
}

TEST(Animator, EventCallsReachWiredTargetsAndMissingReceiversAreReported) {
  auto clip = testing_support::SlideClip("Hide", 0.5f, 0.0f);
  AnimationEvent& hide = clip->AddEvent(0.2f, "");
  // The call is wired before the next event is added, so the reference is not used after the list
  // has grown. The target Leaf is found from the animator's own object.
  hide.actions.AddPersistent(PersistentCall{"Leaf", "GameObject", "SetActive", {false}, {}});
  // No component on the door offers this function; the event must end in a log line and leave the
  // rest working.
  clip->AddEvent(0.3f, "NobodyHasThis");
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Hiding", "Hide");
  AnimatorFixture f(c);
  f.e->assets().animations().Add(clip);
  f.Seconds(0.5f);
  EXPECT_FALSE(f.leaf.activeSelf());
  EXPECT_TRUE(f.e->log().Contains("'NobodyHasThis' on 'Door' has no receiver"));
}

// Makes four mistakes but expects three warnings, because the misspelt trigger is reported once
// however often it is used. The other two are a float written to a bool and a state that does not
// exist.
TEST(Animator, UnknownParametersAndStatesAreReportedOnceAndIgnored) {
  AnimatorFixture f;
  f.animator->SetTrigger("Opne");
  f.animator->SetTrigger("Opne");
  f.animator->SetFloat("Locked", 1.0f);
  f.animator->Play("Shut");
  f.e.Frames(1);
  EXPECT_EQ(f.animator->currentStateName(), "Closed");
  EXPECT_FALSE(f.animator->GetBool("Locked"));
  int warnings = 0;
  // Counts only lines that begin with this animator's prefix, so other log output does not affect
  // the total.
  for (const auto& [level, line] : f.e->log().history()) warnings += line.find("Animator on 'Door'") == 0 ? 1 : 0;
  EXPECT_EQ(warnings, 3);
}

TEST(Animator, EventOnAFrameBoundaryFiresOnceAndNotAgainNextFrame) {
  auto tick = testing_support::SlideClip("Tick", 1.0f, 1.0f);
  tick->AddEvent(0.5f, "Hit");
  tick->AddEvent(1.0f, "HitWith", {1});
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Ticking", "Tick", 1.0f, true);
  AnimatorFixture f(c);
  f.e->assets().animations().Add(tick);
  f.animator->SetEnabled(false);  // stepped by hand below, in exact quarters
  f.animator->keepStateOnDisable = true;
  // A quarter is exact in binary, so steps 2 and 4 land precisely on 0.5 and 1.0. Each event must
  // fire on that step and not on the one after; the first comes round again at step 6, which is
  // 1.5 s.
  const size_t hitsAfter[] = {0, 1, 1, 1, 1, 2, 2};  // after each quarter second
  const size_t endsAfter[] = {0, 0, 0, 1, 1, 1, 1};
  for (size_t i = 0; i < 7; ++i) {
    f.animator->Advance(0.25f);
    EXPECT_EQ(f.probe->hits.size(), hitsAfter[i]) << "after step " << i + 1;
    EXPECT_EQ(f.probe->values.size(), endsAfter[i]) << "after step " << i + 1;
  }
}

// Each case sets its parameters together before a single frame, so the order of checking alone
// decides between transitions that could all be taken.
TEST(Animator, TransitionsAreCheckedInOrderAnyStateFirst) {
  struct Case {
    const char* name;
    bool first, second, any;  // parameters set before the frame
    const char* state;        // where the frame ends
    bool firstLeftSet;        // trigger "First" still set afterwards
  } cases[] = {
      {"nothing set stays", false, false, false, "A", false},
      {"the first listed wins", true, true, false, "B", false},
      {"the second fires alone", false, true, false, "C", false},
      {"any-state goes before the state's own", true, false, true, "D", true},
  };
  for (const Case& k : cases) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("First", AnimatorParameterType::Trigger);
    c->AddParameter("Second", AnimatorParameterType::Bool);
    c->AddParameter("Any", AnimatorParameterType::Bool);
    for (const char* s : {"A", "B", "C", "D"}) c->AddState(s);
    c->AddTransition("A", "B", {When("First")});
    c->AddTransition("A", "C", {When("Second")});
    c->AddTransition(AnimatorTransition::kAnyState, "D", {When("Any")});
    AnimatorFixture f(c);
    // Lets the animator settle in A with nothing set before the parameters are applied.
    f.e.Frames(1);
    // SetTrigger can only set, so it is skipped when the case wants the trigger clear.
    if (k.first) f.animator->SetTrigger("First");
    f.animator->SetBool("Second", k.second);
    f.animator->SetBool("Any", k.any);
    f.e.Frames(1);
    EXPECT_EQ(f.animator->currentStateName(), k.state) << k.name;
    // In the any-state case D is reached without using First, so that trigger stays set; when A
    // goes to B it is consumed.
    EXPECT_EQ(f.animator->GetBool("First"), k.firstLeftSet) << k.name;
  }
}

TEST(Animator, TransitionToAMissingStateOrOnAMissingParameterNeverFires) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Go", AnimatorParameterType::Trigger);
  c->AddState("A");
  c->AddState("B");
  // The condition is met but the target does not exist, so the transition must neither be taken
  // nor use up the trigger.
  c->AddTransition("A", "Nowhere", {When("Go")});
  // The target exists, but its condition names a parameter the controller never declares, which
  // counts as not met.
  c->AddTransition("A", "B", {When("Undeclared")});
  AnimatorFixture f(c);
  f.e.Frames(1);
  f.animator->SetTrigger("Go");
  f.e.Frames(2);
  EXPECT_EQ(f.animator->currentStateName(), "A");
  EXPECT_TRUE(f.animator->GetBool("Go")) << "a trigger is used up only by a transition taken";
}

TEST(Animator, ControllerEditedWhilePlayingIsFollowed) {
  auto c = DoorController();
  AnimatorFixture f(c);
  f.e.Frames(1);
  // Nothing tells the animator about the edit; it has to notice the new transition by its next
  // frame.
  c->AddTransition("Closed", "Open", {When("Locked")});  // added after the animator bound it
  f.animator->SetBool("Locked", true);
  f.e.Frames(1);
  EXPECT_EQ(f.animator->currentStateName(), "Open");
  // A state added later must work as a target too, not only a new transition between known states.
  c->AddState("Shut");
  c->AddTransition("Open", "Shut", {When("Locked", AnimatorConditionMode::IfNot)});
  f.animator->SetBool("Locked", false);
  f.e.Frames(1);
  EXPECT_EQ(f.animator->currentStateName(), "Shut");
}
