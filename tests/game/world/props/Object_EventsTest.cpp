// The event relays: Object_Events calls its lists as its object is shown and hidden and its
// delayed list after the delay in game time; AnimationEventSystem runs its two lists for animation
// events and hides its own object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "game/world/props/AnimationEventSystem.h"
#include "game/world/props/Object_Events.h"
#include "support/TestEngine.h"

namespace {

class EventRelay : public ::testing::Test {
 protected:
  testing_support::TestEngine te;
  std::vector<std::string> calls;
  std::function<void()> Note(const std::string& what) {
    return [this, what] { calls.push_back(what); };
  }
};

}  // namespace

TEST_F(EventRelay, ShownHiddenAndDelayedCallsComeWhenTheyShould) {
  engine::GameObject& object = te->world().CreateObject("Panel");
  object.SetActive(false);
  auto& events = object.AddComponent<game::Object_Events>();
  events.On_Enable.AddListener(Note("shown"));
  events.On_Disable.AddListener(Note("hidden"));
  events.Delay_Event.AddListener(Note("later"));
  events.Delay_time = 1.5f;
  object.SetActive(true);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden", "shown"}));
  calls.clear();
  events.Delay_event();
  te->RunSeconds(1.4);
  EXPECT_TRUE(calls.empty());
  te->time().SetTimeScale(0.0f);
  te.Frames(120);
  EXPECT_TRUE(calls.empty()) << "the delay is game time: it waits out a pause";
  te->time().SetTimeScale(1.0f);
  te->RunSeconds(0.2);
  EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
}

TEST_F(EventRelay, AnimationEventsRunTheirOwnListAndCanHideTheObject) {
  engine::GameObject& object = te->world().CreateObject("Boom");
  auto& relay = object.AddComponent<game::AnimationEventSystem>();
  relay.Action();  // nothing wired: nothing happens
  relay.Action2();
  relay.ev.AddListener(Note("ev"));
  relay.ev2.AddListener(Note("ev2"));
  relay.Action2();
  relay.Action();
  EXPECT_EQ(calls, (std::vector<std::string>{"ev2", "ev"}));
  relay.HideObject();
  EXPECT_FALSE(object.activeSelf());
}
