/*
 * Reads animator controllers and clips from JSON, checks the objects that come out, and writes
 * them back to see that nothing is lost. Malformed input has to raise a FieldError that names the
 * place of the mistake. The last test goes through the registry instead: it sets component fields
 * from a library name or from JSON in place, then calls the components' operations by name. The
 * two JSON constants are shared by these tests, so a change to either one shifts the expected
 * numbers in several places.
 */
#include "engine/animation/AnimationCodecs.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;
using nlohmann::json;

namespace {

// Covers both ways to declare a parameter, a bare type name for Open and an object with a default
// for Speed. The first transition leaves out exitTime and the second sets it, so the reader's
// hasExitTime flag is seen both ways.
const json kDoorController = json::parse(R"({
  "name": "BusDoor", "defaultState": "Closed",
  "parameters": {"Open": "trigger", "Speed": {"type": "float", "default": 1.5}},
  "states": [{"name": "Closed"}, {"name": "Opening", "clip": "DoorOpen", "speed": 2, "loop": false}],
  "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open"}]},
                  {"from": "*", "to": "Closed", "exitTime": 0.9,
                   "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]
})");

// Each key is the time followed by the value, so [2, 0, 4, 0] means (0, 4, 0) at 2 s and [1, 0]
// means inactive at 1 s. The events are listed latest first to exercise sorting, and no length is
// given so that it has to be derived.
const json kLiftClip = json::parse(R"({
  "name": "Lift", "loop": true,
  "tracks": [{"path": "Arm", "property": "localPosition", "keys": [[0, 0, 0, 0], [2, 0, 4, 0]]},
             {"path": "Arm/Light", "property": "active", "keys": [[0, 1], [1, 0]]}],
  "events": [{"time": 1.5, "function": "Hit", "args": [3]},
             {"time": 0.5, "actions": [{"target": "", "component": "GameObject", "operation": "SetActive",
                                        "args": [false]}]}]
})");

}  // namespace

TEST(AnimationCodec, ReadsAControllerWrittenInPlaceAndWritesItBack) {
  const auto c = ReadAnimatorController(kDoorController);
  EXPECT_EQ(c->name, "BusDoor");
  ASSERT_EQ(c->states.size(), 2u);
  EXPECT_EQ(c->states[1].clip, "DoorOpen");
  EXPECT_FLOAT_EQ(c->states[1].speed, 2.0f);
  EXPECT_EQ(c->parameters.at("Speed").type, AnimatorParameterType::Float);
  EXPECT_FLOAT_EQ(c->parameters.at("Speed").defaultValue, 1.5f);
  ASSERT_EQ(c->transitions.size(), 2u);
  EXPECT_FALSE(c->transitions[0].hasExitTime);
  EXPECT_EQ(c->transitions[1].from, AnimatorTransition::kAnyState);
  EXPECT_TRUE(c->transitions[1].hasExitTime);
  EXPECT_EQ(c->transitions[1].conditions[0].mode, AnimatorConditionMode::Less);
  // The written forms are compared with each other and not with the source text, because the
  // source uses shorthand and leaves out defaults that the writer need not reproduce.
  const auto again = ReadAnimatorController(WriteAnimatorController(*c));
  EXPECT_EQ(WriteAnimatorController(*again), WriteAnimatorController(*c));
}

TEST(AnimationCodec, ReadsAClipWrittenInPlaceAndWritesItBack) {
  const auto clip = ReadAnimationClip(kLiftClip, FieldContext{});
  EXPECT_TRUE(clip->loop);
  EXPECT_FLOAT_EQ(clip->length, 2.0f) << "the length defaults to the last key";
  ASSERT_EQ(clip->tracks.size(), 2u);
  EXPECT_EQ(clip->tracks[1].property, AnimatedProperty::Active);
  // Half-way between the keys at 0 s and 2 s, so y is half of 4.
  EXPECT_EQ(clip->tracks[0].ValueAt(1.0f), glm::vec3(0, 2, 0));
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_FLOAT_EQ(clip->events[0].time, 0.5f) << "events are kept in time order";
  EXPECT_EQ(clip->events[0].actions.size(), 1u);
  // The event at 1.5 s was listed first; sorting moves it, with its arguments, to index 1.
  EXPECT_EQ(clip->events[1].args, (std::vector<json>{3}));
  EXPECT_EQ(WriteAnimationClip(*ReadAnimationClip(WriteAnimationClip(*clip), FieldContext{})),
            WriteAnimationClip(*clip));
}

TEST(AnimationCodec, RefusesMistakesWithTheirPlace) {
  struct Case {
    const char* name;
    const char* controller;
    // A piece of text that must occur in the error message, so that the author of a scene is led
    // to the faulty entry.
    const char* reason;
  };
  const Case cases[] = {
      {"unknown parameter type", R"({"parameters": {"Open": "door"}, "states": [{"name": "A"}]})", "parameters.Open"},
      {"transition to a missing state",
       R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "no state 'B'"},
      {"condition on a missing parameter",
       R"({"states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]})",
       "no parameter 'Go'"},
      {"unknown condition mode",
       R"({"parameters": {"Go": "bool"}, "states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "maybe"}]}]})",
       "transitions[0]: conditions[0]"},
      {"a transition that can never fire",
       R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
       "neither a condition nor an exit time"},
      {"two states of one name", R"({"states": [{"name": "A"}, {"name": "A"}]})", "second state"},
      {"a state without a name", R"({"states": [{}]})", "states[0]"},
  };
  for (const Case& c : cases) {
    // Reaching the line after the read means the mistake was accepted, which is a failure. An
    // exception of another type is not caught here and fails the test as well.
    try {
      ReadAnimatorController(json::parse(c.controller));
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // The key has a single number after its time, where a position needs three. Unlike the table
  // above, these two checks look at the error's type and not at its text.
  EXPECT_THROW(ReadAnimationClip(json::parse(R"({"tracks": [{"property": "localPosition", "keys": [[0, 1]]}]})"),
                                 FieldContext{}),
               FieldError);
  EXPECT_THROW(ReadAnimationClip(json::parse(R"({"tracks": [{"property": "colour", "keys": []}]})"), FieldContext{}),
               FieldError);
}

TEST(AnimationRegistration, SceneFieldsNameLibraryEntriesOrDescribeThemInPlace) {
  testing_support::TestEngine e;
  auto door = ReadAnimatorController(kDoorController);
  // The test keeps its own pointer to the library entry, so the comparisons below can tell the
  // shared controller from a separate copy.
  e->assets().animations().Add(door);
  GameObject& o = e->world().CreateObject("Door");
  auto& animator = o.AddComponent<Animator>();
  auto& animation = o.AddComponent<Animation>();
  const TypeInfo* animatorType = e->registry().Find("Animator");
  const TypeInfo* animationType = e->registry().Find("Animation");
  ASSERT_NE(animatorType, nullptr);
  ASSERT_NE(animationType, nullptr);
  // The context carries the engine to the field setters, which need its library to turn a name
  // into a controller or clip.
  const FieldContext context{&*e};

  animatorType->FindField("controller")->set(animator, "BusDoor", context);
  EXPECT_EQ(animator.controller, door) << "by name: the shared controller";
  animatorType->FindField("controller")->set(animator, kDoorController, context);
  EXPECT_NE(animator.controller, door) << "in place: the animator's own";
  EXPECT_EQ(animator.controller->name, "BusDoor");
  // An unknown name does not throw as malformed JSON does: the animator ends up with a controller
  // without states, and the log names what was missing.
  animatorType->FindField("controller")->set(animator, "NoSuchController", context);
  EXPECT_TRUE(animator.controller->states.empty());
  EXPECT_TRUE(e->log().Contains("no animator controller 'NoSuchController'"));

  // One list may mix a clip described in place with a plain name, and each entry yields one
  // element.
  animationType->FindField("clips")->set(animation, json::array({kLiftClip, "Lift"}), context);
  ASSERT_EQ(animation.clips.size(), 2u);
  EXPECT_EQ(animation.clips[0]->tracks.size(), 2u);

  // The unknown name above left a controller without states, so the named one is put back before
  // the calls that need its parameters and its Opening state.
  animatorType->FindField("controller")->set(animator, "BusDoor", context);
  // Play takes a state name while the two trigger operations take a parameter name. Play comes
  // last, and the current state checked further down is the one it selected, without a frame being
  // run.
  for (const char* op : {"SetTrigger", "ResetTrigger", "Play"})
    EXPECT_EQ(e->registry().Call(animator, op, {op == std::string("Play") ? "Opening" : "Open"}, context), "") << op;
  EXPECT_EQ(e->registry().Call(animator, "SetFloat", {"Speed", 0.5}, context), "");
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
  EXPECT_EQ(animator.currentStateName(), "Opening");
  EXPECT_EQ(e->registry().Call(animation, "Play", {"Lift"}, context), "");
  EXPECT_TRUE(animation.IsPlaying("Lift"));
  EXPECT_EQ(e->registry().Call(animation, "Stop", {}, context), "");
  EXPECT_FALSE(animation.isPlaying());
}
