// Prefab files: instances placed by scenes with their overrides, prefabs inside prefabs, and
// copies made while the game runs.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/scene/SceneTestTypes.h"

using namespace engine;
using scene_test::Describe;
using scene_test::TestButton;
using scene_test::TestDoor;
using scene_test::TestLinker;

namespace {

// Adds nothing to the base fixture; the separate class gives these tests a suite name of their
// own.
class PrefabInstances : public scene_test::SceneFixture {};

// Places one prefab twice: ShelterA with overrides and an added child, the other with only its own
// pose and active flag. A value leaking from one instance to the other would therefore show.
// Override keys are paths from the instance's root, with "." for the root itself, while a ref
// inside an override is a path in the scene.
constexpr const char* kTwoShelters = R"({"objects": [
  {"prefab": "TestShelter", "name": "ShelterA", "position": [10, 0, 0], "tag": "Stop",
   "overrides": {"Gate": {"TestDoor": {"label": "east gate"}},
                 ".": {"TestLinker": {"target": {"ref": "Depot"}}}},
   "children": [{"name": "Bench"}]},
  {"prefab": "TestShelter", "position": [20, 0, 0], "active": false},
  {"name": "Depot"},
  {"name": "Watcher", "components": [{"type": "TestLinker", "fields": {"door": {"ref": "ShelterA/Gate"}}}]}
]})";

}  // namespace

TEST_F(PrefabInstances, AnInstanceTakesTheNamePoseAndFieldsItOverrides) {
  const auto errors = BuildText(kTwoShelters);
  ASSERT_TRUE(errors.empty()) << Describe(errors);
  GameObject* a = At("ShelterA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Stop");
  EXPECT_NEAR(a->transform().position().x, 10.0f, 1e-5f);
  // The instance sits at y = 0, so the 2 can only come from the sign's place in the prefab.
  EXPECT_NEAR(At("ShelterA/Sign")->transform().position().y, 2.0f, 1e-5f);  // the prefab's own pose
  auto* gate = Get<TestDoor>("ShelterA/Gate");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->label, "east gate");
  EXPECT_FLOAT_EQ(gate->speed, 1.5f);        // fields not overridden keep the prefab's values
  ASSERT_NE(At("ShelterA/Bench"), nullptr);  // the instance may add children
}

TEST_F(PrefabInstances, PrefabPathsStayInsideTheirOwnInstanceAndOverridePathsUseTheScene) {
  ASSERT_TRUE(BuildText(kTwoShelters).empty());
  auto* a = Get<TestLinker>("ShelterA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->target.Get(), At("Depot"));  // overridden from the scene, so a scene path
  // This reference was not overridden, so it comes from the prefab and must land on this
  // instance's own gate.
  EXPECT_EQ(a->door.Get(), Get<TestDoor>("ShelterA/Gate"));
  ASSERT_EQ(a->stops.size(), 2u);
  EXPECT_EQ(a->stops[0].Get(), At("ShelterA"));  // "." is the instance's root

  GameObject* b = At("Shelter");  // no name given: the prefab root's
  // The lookup by path also has to find an inactive object, as this instance was placed with
  // active false.
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->activeSelf());
  auto* bl = b->GetComponent<TestLinker>();
  // Without an override the target stays the prefab's own sign, where ShelterA's points to the
  // depot.
  EXPECT_EQ(bl->target.Get(), At("Shelter/Sign"));
  EXPECT_EQ(bl->door.Get(), Get<TestDoor>("Shelter/Gate"));
  EXPECT_EQ(Get<TestDoor>("Shelter/Gate")->label, "gate");

  // The opposite direction: a plain scene object reaches into an instance by a scene path.
  EXPECT_EQ(Get<TestLinker>("Watcher")->door.Get(), Get<TestDoor>("ShelterA/Gate"));
}

TEST_F(PrefabInstances, ActionsInsideAPrefabCallTheirOwnInstance) {
  ASSERT_TRUE(BuildText(kTwoShelters).empty());
  // Both instances carry the same action, so a wrongly resolved one would raise the other gate's
  // count, or neither.
  Get<TestButton>("ShelterA/Gate")->onClick.Invoke(*e);
  EXPECT_EQ(Get<TestDoor>("ShelterA/Gate")->count, 1);
  EXPECT_EQ(Get<TestDoor>("Shelter/Gate")->count, 0);
}

TEST_F(PrefabInstances, OverridesOfMissingObjectsComponentsOrFieldsAreErrors) {
  // The place is the object's path in the scene, followed by the component and field in brackets
  // when a field is at fault. The last case fails although the prefab has a Gate, because a ref in
  // an override is looked up from the scene's root, where there is none.
  const struct {
    const char* overrides;
    const char* place;
    const char* message;
  } cases[] = {
      {R"({"Roof": {"TestDoor": {"label": "x"}}})", "S", "the prefab has no object 'Roof'"},
      {R"({"Sign": {"TestProbe": {}}})", "S/Sign", "the object has no component TestProbe"},
      {R"({"Sign": {"TestDoor": {"colour": 1}}})", "S/Sign [TestDoor.colour]", "TestDoor has no field 'colour'"},
      {R"({".": {"TestLinker": {"door": {"ref": "Gate"}}}})", "S [TestLinker.door]", "no object at 'Gate'"},
  };
  for (const auto& c : cases) {
    const auto errors = BuildText(std::string(R"({"objects": [{"prefab": "TestShelter", "name": "S", "overrides": )") +
                                  c.overrides + "}]}");
    // Looks for the expected error among those returned, matching file and place exactly but the
    // message only in part, so further errors do not fail the case.
    const bool found = std::any_of(errors.begin(), errors.end(), [&](const LoadError& err) {
      return err.file == "inline.json" && err.place == c.place && err.message.find(c.message) != std::string::npos;
    });
    EXPECT_TRUE(found) << c.overrides << "\n" << Describe(errors);
    // A failed build must leave no objects behind, which also gives the next case an empty world.
    EXPECT_EQ(e->world().objectCount(), 0u);
  }
}

TEST_F(PrefabInstances, InstantiatePrefabMakesANamedCloneWithItsOwnReferences) {
  std::vector<LoadError> errors;
  GameObject* first = e->loader().InstantiatePrefab("TestStation", nullptr, errors);
  // Two clones share one name, so the checks below go through the second one's transform and not
  // through a world path. References resolved by name across the world could point into the first
  // clone.
  GameObject* second = e->loader().InstantiatePrefab("TestStation", nullptr, errors);
  ASSERT_NE(first, nullptr) << Describe(errors);
  ASSERT_NE(second, nullptr) << Describe(errors);
  EXPECT_EQ(first->name(), "TestStation(Clone)");
  EXPECT_NE(first, second);

  // Prefabs inside the prefab: paths of each file start at that file's root.
  auto* station = second->GetComponent<TestLinker>();
  // The station holds two shelters, West and East. Its own file says "West/Gate", while a
  // shelter's file says just "Gate" for the same object.
  EXPECT_EQ(station->door.Get(), second->transform().Find("West/Gate")->gameObject().GetComponent<TestDoor>());
  EXPECT_EQ(station->target.Get(), &second->transform().Find("East")->gameObject());
  auto* east = second->transform().Find("East")->gameObject().GetComponent<TestLinker>();
  EXPECT_EQ(east->target.Get(), &second->transform().Find("West")->gameObject());  // the station's override
  // The station overrides East's target but not its door, so the door still follows the shelter's
  // own path.
  EXPECT_EQ(east->door.Get(), second->transform().Find("East/Gate")->gameObject().GetComponent<TestDoor>());
  EXPECT_EQ(second->transform().Find("East/Gate")->gameObject().GetComponent<TestDoor>()->label, "east gate");
  EXPECT_EQ(second->transform().Find("West/Gate")->gameObject().GetComponent<TestDoor>()->label, "gate");
  // This test has run no frame, so the clone must be woken during the call itself.
  EXPECT_TRUE(east->awoken);
}

TEST_F(PrefabInstances, InstantiatePrefabUnderAParentUsesTheRootPoseAsLocal) {
  GameObject& stop = e->world().CreateObject("Stop");
  stop.transform().SetPosition({0, 0, 50});
  std::vector<LoadError> errors;
  GameObject* shelter = e->loader().InstantiatePrefab("TestShelter", &stop.transform(), errors);
  ASSERT_NE(shelter, nullptr) << Describe(errors);
  EXPECT_EQ(shelter->transform().parent(), &stop.transform());
  EXPECT_EQ(shelter->Path(), "Stop/TestShelter(Clone)");
  // The gate adds nothing in z, so all 50 comes from the parent. Had the root's pose been applied
  // as a world pose, the gate would be at 0.
  EXPECT_NEAR(shelter->transform().Find("Gate")->position().z, 50.0f, 1e-5f);
}

TEST_F(PrefabInstances, InstantiatingAMissingOrUnsafePrefabReturnsNullWithTheReason) {
  for (const char* name : {"TestNoSuchPrefab", "../scenes/TestRouteA"}) {
    // A fresh list for each name, so the first entry belongs to this attempt.
    std::vector<LoadError> errors;
    EXPECT_EQ(e->loader().InstantiatePrefab(name, nullptr, errors), nullptr);
    ASSERT_FALSE(errors.empty()) << name;
    // The error must name the prefab that was asked for, even when its path climbs out of the
    // folder with "..".
    EXPECT_NE(errors[0].file.find(name), std::string::npos) << errors[0].ToString();
  }
  EXPECT_EQ(e->world().objectCount(), 0u);
}

namespace {

// Makes a copy of a prefab from inside a frame, as a game component would.
struct TestSpawner : Component {
  std::string prefab;
  GameObject* made = nullptr;
  std::vector<LoadError> errors;
  bool tried = false;
  void Update() override {
    // Allows one attempt only; otherwise a new copy would appear every frame and upset the object
    // counts in the tests.
    if (tried) return;
    // Set before the call, so a failed attempt counts too and is not repeated.
    tried = true;
    made = engine().loader().InstantiatePrefab(prefab, nullptr, errors);
  }
};

class PrefabInPlay : public scene_test::TempContentFixture {
 protected:
  PrefabInPlay() { e->registry().Add<TestSpawner>("TestSpawner"); }
  TestSpawner& Spawner(const std::string& prefab) {
    auto& spawner = e->world().CreateObject("Spawner").AddComponent<TestSpawner>();
    // Setting the name after the component is added is early enough, since it is first read in
    // Update, when the test runs a frame.
    spawner.prefab = prefab;
    return spawner;
  }
};

}  // namespace

TEST_F(PrefabInPlay, ACopyMadeDuringUpdateIsAwakeAndStartsNextFrame) {
  Write("prefabs/Coin.json", R"({"root": {"name": "Coin", "components": [{"type": "TestLinker"}]}})");
  TestSpawner& spawner = Spawner("Coin");
  e.Frames(1);
  ASSERT_NE(spawner.made, nullptr) << Describe(spawner.errors);
  EXPECT_EQ(spawner.made->name(), "Coin(Clone)");
  EXPECT_TRUE(spawner.made->GetComponent<TestLinker>()->awoken);
  e.Frames(2);
  // The spawner and its one coin, still two after three frames in all.
  EXPECT_EQ(e->world().objectCount(), 2u);
}

TEST_F(PrefabInPlay, ABrokenPrefabAskedForDuringUpdateLeavesTheFrameAndWorldIntact) {
  // P is valid and comes before Q, whose speed is text where a number belongs. The build thus
  // fails with part of the prefab already read, and none of it may remain.
  Write("prefabs/Bad.json",
        R"({"root": {"name": "Bad", "children": [{"name": "P", "components": [{"type": "TestProbe"}]},
      {"name": "Q", "components": [{"type": "TestDoor", "fields": {"speed": "fast"}}]}]}})");
  TestSpawner& first = Spawner("Bad");
  TestSpawner& second = Spawner("Bad");  // after the failed build, the frame pass goes on to this one
  e.Frames(3);
  EXPECT_EQ(first.made, nullptr);
  EXPECT_EQ(second.made, nullptr);
  // Shows that the first spawner's failure did not cut short the updates of that frame.
  EXPECT_TRUE(second.tried);
  ASSERT_FALSE(first.errors.empty());
  EXPECT_EQ(first.errors[0].place, "Bad/Q [TestDoor.speed]");
  // Just the two spawners; nothing of either failed copy is left.
  EXPECT_EQ(e->world().objectCount(), 2u);
  // P's component must not be woken on behalf of a prefab that never came to be.
  EXPECT_FALSE(e->log().Contains("TestProbe awake"));
}
