// A scene file names the bus component, the gear switch, the counters and the cameras with their
// fields and operations, and a bus authored with plain door animators gets doors that swing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLibrary.h"
#include "game/bus/BusDoorAnimation.h"
#include "game/bus/CameraRotate.h"
#include "game/bus/CinematicCamera.h"
#include "game/bus/Door.h"
#include "game/bus/EnableFlares.h"
#include "game/bus/GearSystem.h"
#include "game/bus/MoveCamera.h"
#include "game/bus/Shift.h"
#include "game/bus/myController.h"
#include "support/TestEngine.h"

namespace {

// Loads one scene text through the engine's loader, then checks what came out: field values,
// operations called through the registry, and the swing of both door leaves. Each test builds its
// own WiredScene, which starts the game, prepares kScene and builds it into the world. Problems
// from both steps gather in one list, and the tests require it to be empty first, because most
// lookups after that are dereferenced without a null check. A "ref" holds an object's path even
// where the field is a component, so FrontDoorAnim names an object and resolves to the Animator on
// it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Bus", "components": [
     {"type": "myController", "fields": {
        "FrontDoorAnim": {"ref": "Bus/FrontDoor"}, "DoorAnim": {"ref": "Bus/MiddleDoor"},
        "SittingPassengers": [{"ref": "Bus/Seated0"}, {"ref": "Bus/Seated1"}],
        "downValue": 0.08, "BreakForce": 3.5, "haveAc": true, "Driver": {"ref": "Bus/Driver"}}},
     {"type": "GearSystem", "fields": {"forward": false}}],
   "children": [
     {"name": "FrontDoor", "components": [{"type": "Animator"}]},
     {"name": "MiddleDoor", "components": [{"type": "Animator", "fields": {"controller": "BusDoor"}}]},
     {"name": "Seated0", "active": false}, {"name": "Seated1", "active": false}, {"name": "Driver"}]},
  {"name": "Spot"}, {"name": "Look"},
  {"name": "FlyOver", "components": [{"type": "CinematicCamera", "fields": {
     "shotPositions": [{"ref": "Spot"}], "shotTargets": [{"ref": "Look"}], "shotTimes": [4],
     "shotSmoothings": [1.5],
     "onLastPositionReached": [{"target": "FlyOver", "component": "CinematicCamera", "operation": "EndFlyOver"}]}}]},
  {"name": "Orbit", "components": [{"type": "CameraRotate", "fields": {
     "target": {"ref": "Bus"}, "speed": 0.5, "inGarage": true, "startposition": [1, 2, 3],
     "startrotation": [0, 90, 0], "garageManager": {"ref": "Look"}}}]},
  {"name": "Cutscene", "components": [{"type": "MoveCamera", "fields": {"speed": 2}}]},
  {"name": "Flares", "components": [{"type": "AudioSource"},
     {"type": "EnableFlares", "fields": {"audio": {"ref": "Flares"}, "distance": 12}}]},
  {"name": "Count", "components": [{"type": "Text"}, {"type": "SmoothCount"}]},
  {"name": "Shifter", "components": [{"type": "Shift", "fields": {
     "Ga": [{"ref": "Spot"}, {"ref": "Look"}], "parent": {"ref": "Bus"}}}]},
  {"name": "DoorFlag", "components": [{"type": "Door", "fields": {"Open": true}}]}
]})";

struct WiredScene {
  WiredScene() {
    game::StartGame(*te);
    // Build runs when the text could be prepared. Otherwise the world stays without the scene's
    // objects and the errors say why.
    auto data = te->loader().PrepareText("wiring.json", kScene, errors);
    if (data) te->loader().Build(*data, nullptr, errors);
  }
  // The destructor body runs before the members are destroyed, so the engine is still alive while
  // the game stops.
  ~WiredScene() { game::StopGame(*te); }
  // Gives null both when no object has the path and when the object has no T. A caller that
  // dereferences the result directly depends on kScene providing both.
  template <class T>
  T* On(const std::string& path) {
    engine::GameObject* object = te->world().FindByPath(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  testing_support::TestEngine te;
  std::vector<engine::LoadError> errors;
};

std::string Describe(const std::vector<engine::LoadError>& errors) {
  std::string out;
  for (const auto& e : errors) out += e.ToString() + "\n";
  return out;
}

}  // namespace

TEST(BusSceneWiring, EveryComponentLoadsWithItsFieldsByName) {
  WiredScene s;
  ASSERT_TRUE(s.errors.empty()) << Describe(s.errors);
  auto* bus = s.On<game::myController>("Bus");
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(bus->FrontDoorAnim.Get(), s.On<engine::Animator>("Bus/FrontDoor"));
  // This checks the number of entries; the operations test looks at the second figure itself.
  EXPECT_EQ(bus->SittingPassengers.size(), 2u);
  EXPECT_FLOAT_EQ(bus->downValue, 0.08f);
  EXPECT_FLOAT_EQ(bus->BreakForce, 3.5f);
  EXPECT_TRUE(bus->haveAc);
  // The operations test relies on this starting value: one Gear call has to turn it true.
  EXPECT_FALSE(s.On<game::GearSystem>("Bus")->forward);
  auto* flyOver = s.On<game::CinematicCamera>("FlyOver");
  // The shot is authored as four parallel one-entry lists and read back as one entry with its
  // target, time and smoothing. The size is asserted because the lines below index entry 0.
  ASSERT_EQ(flyOver->cameraPositions.size(), 1u);
  EXPECT_FLOAT_EQ(flyOver->cameraPositions[0].time, 4.0f);
  EXPECT_FLOAT_EQ(flyOver->cameraPositions[0].smoothing, 1.5f);
  EXPECT_EQ(flyOver->cameraPositions[0].target.Get(), s.te->world().FindByPath("Look"));
  EXPECT_EQ(s.On<game::CameraRotate>("Orbit")->startrotation, glm::vec3(0, 90, 0));
  EXPECT_FLOAT_EQ(s.On<game::MoveCamera>("Cutscene")->speed, 2.0f);
  EXPECT_NE(s.On<game::EnableFlares>("Flares")->audio.Get(), nullptr);
  EXPECT_EQ(s.On<game::Shift>("Shifter")->Ga.size(), 2u);
}

TEST(BusSceneWiring, OperationsAreCalledByTheirNames) {
  WiredScene s;
  ASSERT_TRUE(s.errors.empty()) << Describe(s.errors);
  const engine::Registry& registry = s.te->registry();
  engine::FieldContext context{s.te.engine.get()};
  auto* bus = s.On<game::myController>("Bus");
  // Each call is checked by the text it returns and then by the state it changed, so a name bound
  // to the wrong method would show.
  EXPECT_EQ(registry.Call(*bus, "Switch", {"AC"}, context), "");
  EXPECT_TRUE(bus->ac);
  // Both seated figures are authored inactive, so an active Seated1 shows that the call reached
  // the bus.
  EXPECT_EQ(registry.Call(*bus, "ActivePassenger", {}, context), "");
  EXPECT_TRUE(s.te->world().FindByPath("Bus/Seated1")->activeSelf());
  EXPECT_EQ(registry.Call(*s.On<game::GearSystem>("Bus"), "Gear", {}, context), "");
  EXPECT_TRUE(s.On<game::GearSystem>("Bus")->forward);
  // The scene sets Open to true, so a single flip has to leave it false.
  EXPECT_EQ(registry.Call(*s.On<game::Door>("DoorFlag"), "OpenDoor", {}, context), "");
  EXPECT_FALSE(s.On<game::Door>("DoorFlag")->Open);
  // These names are looked up but not called, so the loop proves that they are registered and
  // nothing about their effect.
  for (const char* op :
       {"OpenDoor", "CloseDoor", "LowerTheBus", "UpperTheBus", "SendMessage", "ChangeFlatTire", "FlatTireDone",
        "PlaceStupinyTire", "StupinyTireDone", "AllDone", "TireChangeAllDone", "EnterInCar"})
    EXPECT_NE(registry.Find("myController")->FindOperation(op), nullptr) << op;
}

TEST(BusSceneWiring, DoorAnimatorsWithoutAControllerSwingAsBusDoors) {
  WiredScene s;
  ASSERT_TRUE(s.errors.empty()) << Describe(s.errors);
  s.On<game::myController>("Bus")->OpenDoor();
  // That is 90 frames, by which both swings must be complete to within 0.01 degrees.
  s.te->RunSeconds(1.5, 1.0f / 60.0f);
  for (const char* leaf : {"Bus/FrontDoor", "Bus/MiddleDoor"}) {
    // FrontDoor's animator names no controller and MiddleDoor's names BusDoor, yet both must end
    // at the same angle.
    const float y = s.te->world().FindByPath(leaf)->transform().localEulerAngles().y;
    // An angle above 180 is brought to its negative equal before comparing: 270 becomes -90.
    EXPECT_NEAR(y > 180.0f ? y - 360.0f : y, game::BusDoorAnimation::kOpenAngle, 0.01f) << leaf;
  }
}
