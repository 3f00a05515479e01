// A level file names the level start settings, the objective panel, the end-of-route and roadside
// triggers, the activity reward and the fuel countdown with their fields and operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/GameLibrary.h"
#include "game/level/ActivaityCompleted.h"
#include "game/level/AlertTrigger.h"
#include "game/level/CelebrationPoint.h"
#include "game/level/LeveCompleteTrigger.h"
#include "game/level/LevelFailCountDown.h"
#include "game/level/LevelStartingScript.h"
#include "game/level/ObjectivePanel.h"
#include "game/world/passengers/PassengerAI.h"
#include "support/TestEngine.h"

namespace {

// Builds a small scene from JSON text and checks that field values, object references and named
// operations reach the level components. WiredLevel starts the game library, prepares the text and
// builds it, and keeps the load errors, which both tests require to be empty before they look
// anything up. One test reads the fields back and compares each reference with the object found by
// path. The other calls operations through the registry by name and looks at what they change,
// without running a frame.
constexpr const char* kScene = R"({"objects": [
  {"name": "Start"}, {"name": "CutScene", "active": false}, {"name": "Camera"}, {"name": "Crane"},
  {"name": "Front0", "components": [{"type": "PassengerAI"}]},
  {"name": "Middle0", "components": [{"type": "PassengerAI"}]},
  {"name": "Level", "active": false, "components": [{"type": "LevelStartingScript", "fields": {
     "LevelStartPoint": {"ref": "Start"}, "startCutScene": {"ref": "CutScene"}, "haveStartCutScene": true,
     "frontDoorPassenger": [{"ref": "Front0"}], "MidDoorPassenger": [{"ref": "Middle0"}], "havePassengers": true,
     "VehicleCamera": {"ref": "Camera"}, "haveTraffic": false, "LevelObjective": "PICK UP THE TOURISTS",
     "fuelAmount": 42.5, "haveDirt": true, "disableAllExtraBtn": true, "haveSnow": true, "haveCrane": true,
     "Crane": {"ref": "Crane"}, "haveSittingPassenger": true}}]},
  {"name": "Objective", "components": [{"type": "ObjectivePanel"}]},
  {"name": "Arch"},
  {"name": "RouteEnd", "components": [{"type": "LeveCompleteTrigger", "fields": {
     "passengerPickUp": true, "Hotel": true, "DropPassengers": true, "LevelCompleteTrigger": {"ref": "Arch"},
     "passengerFront": [{"ref": "Front0"}], "passengerMiddle": [{"ref": "Middle0"}]}}]},
  {"name": "Activity", "active": false, "components": [{"type": "ActivaityCompleted", "fields": {
     "activityReward": {"ref": "Activity/Reward"}, "timetxt": {"ref": "Activity/Time"},
     "total": {"ref": "Activity/Total"}}}],
   "children": [{"name": "Reward", "components": [{"type": "Text"}]},
                {"name": "Time", "components": [{"type": "Text"}]},
                {"name": "Total", "components": [{"type": "Text"}]}]},
  {"name": "Party", "components": [{"type": "CelebrationPoint", "fields": {
     "celeb1": {"ref": "Party/A"}, "celeb2": {"ref": "Party/B"}, "celeb3": {"ref": "Party/C"},
     "celeb4": {"ref": "Party/D"}}}],
   "children": [{"name": "A", "active": false}, {"name": "B", "active": false},
                {"name": "C", "active": false}, {"name": "D", "active": false}]},
  {"name": "Alert", "components": [{"type": "AlertTrigger", "fields": {"t": "MIND THE CYCLISTS"}}]},
  {"name": "FuelOut", "components": [{"type": "Text"}, {"type": "LevelFailCountDown"}]}
]})";

struct WiredLevel {
  WiredLevel() {
    game::StartGame(*te);
    auto data = te->loader().PrepareText("levelstart.json", kScene, errors);
    // Build takes the prepared data by reference, so it is skipped when preparing gives nothing.
    // What was reported by then stays in errors, and the tests stop on it.
    if (data) te->loader().Build(*data, nullptr, errors);
  }
  // The destructor body runs before the members are destroyed, so the game library is stopped
  // while the engine in te still exists.
  ~WiredLevel() { game::StopGame(*te); }
  // Gives null both when no object has the path and when the object lacks the component, so the
  // result alone does not tell which was missing.
  template <class T>
  T* On(const std::string& path) {
    engine::GameObject* object = te->world().FindByPath(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  engine::GameObject* At(const std::string& path) { return te->world().FindByPath(path); }
  std::string Describe() const {
    std::string out;
    for (const auto& e : errors) out += e.ToString() + "\n";
    return out;
  }
  testing_support::TestEngine te;
  std::vector<engine::LoadError> errors;
};

}  // namespace

TEST(LevelStartWiring, EveryComponentLoadsWithItsFieldsByName) {
  WiredLevel s;
  // An ASSERT ends the test here. The lines below follow pointers that are null if the scene was
  // not built.
  ASSERT_TRUE(s.errors.empty()) << s.Describe();
  auto* level = s.On<game::LevelStartingScript>("Level");
  ASSERT_NE(level, nullptr);
  // References are compared by identity: the name in the file has to resolve to the very object
  // that the path search finds.
  EXPECT_EQ(level->LevelStartPoint.Get(), s.At("Start"));
  EXPECT_EQ(level->startCutScene.Get(), s.At("CutScene"));
  EXPECT_EQ(level->VehicleCamera.Get(), s.At("Camera"));
  EXPECT_EQ(level->Crane.Get(), s.At("Crane"));
  // Only the length of the passenger lists is compared. The file gives one entry for each door.
  EXPECT_EQ(level->frontDoorPassenger.size(), 1u);
  EXPECT_EQ(level->MidDoorPassenger.size(), 1u);
  EXPECT_EQ(level->LevelObjective, "PICK UP THE TOURISTS");
  EXPECT_FLOAT_EQ(level->fuelAmount, 42.5f);
  for (bool flag : {level->haveStartCutScene, level->havePassengers, level->haveDirt, level->disableAllExtraBtn,
                    level->haveSnow, level->haveCrane, level->haveSittingPassenger})
    EXPECT_TRUE(flag);
  // The one switch the file turns off, so it is checked apart from the loop over those it turns
  // on.
  EXPECT_FALSE(level->haveTraffic);

  auto* routeEnd = s.On<game::LeveCompleteTrigger>("RouteEnd");
  ASSERT_NE(routeEnd, nullptr);
  EXPECT_TRUE(routeEnd->passengerPickUp && routeEnd->Hotel && routeEnd->DropPassengers);
  EXPECT_EQ(routeEnd->LevelCompleteTrigger.Get(), s.At("Arch"));
  EXPECT_EQ(routeEnd->passengerFront.size(), 1u);
  EXPECT_EQ(routeEnd->passengerMiddle.size(), 1u);

  // Activity is inactive in the file, yet it and its child texts are still found by path and their
  // references still resolve.
  auto* activity = s.On<game::ActivaityCompleted>("Activity");
  ASSERT_NE(activity, nullptr);
  EXPECT_EQ(activity->activityReward.Get(), s.On<engine::Text>("Activity/Reward"));
  EXPECT_EQ(activity->timetxt.Get(), s.On<engine::Text>("Activity/Time"));
  EXPECT_EQ(activity->total.Get(), s.On<engine::Text>("Activity/Total"));
  auto* party = s.On<game::CelebrationPoint>("Party");
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->celeb4.Get(), s.At("Party/D"));
  EXPECT_EQ(s.On<game::AlertTrigger>("Alert")->t, "MIND THE CYCLISTS");
  EXPECT_NE(s.On<game::ObjectivePanel>("Objective"), nullptr);
}

TEST(LevelStartWiring, OperationsAreCalledByTheirNames) {
  WiredLevel s;
  ASSERT_TRUE(s.errors.empty()) << s.Describe();
  const engine::Registry& registry = s.te->registry();
  // The calls below take no arguments, hence the empty braces. This context only hands them the
  // engine.
  engine::FieldContext context{s.te.engine.get()};
  // An empty string is the result expected of a call that worked. The effect is checked
  // separately, so a name that resolves but does nothing would still be caught.
  EXPECT_EQ(registry.Call(*s.On<game::CelebrationPoint>("Party"), "StartCelebration", {}, context), "");
  // No frame has run since the call, so the first effect has to come on within StartCelebration
  // itself.
  EXPECT_TRUE(s.At("Party/A")->activeSelf());
  EXPECT_EQ(registry.Call(*s.On<game::LevelFailCountDown>("FuelOut"), "StartCountDown", {}, context), "");
  // The first number is likewise written during the call, not a second later.
  EXPECT_EQ(s.On<engine::Text>("FuelOut")->text, "7");
  EXPECT_EQ(registry.Call(*s.On<game::ObjectivePanel>("Objective"), "StartLevel", {}, context), "");
  auto* activity = s.On<game::ActivaityCompleted>("Activity");
  EXPECT_EQ(registry.Call(*activity, "WatchVideoForDoubleReward", {}, context), "");
  EXPECT_EQ(registry.Call(*activity, "Reward", {}, context), "");
  // Activity is inactive and no frame has run, so no amounts were drawn before the two calls.
  // Doubling and then paying out nothing must leave the total at 0.
  EXPECT_EQ(activity->total->text, "0") << "nothing drawn yet: the panel never showed";
}
