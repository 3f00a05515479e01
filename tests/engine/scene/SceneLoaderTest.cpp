// Building scenes from text: hierarchy, poses, values, references and wired actions.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/scene/SceneTestTypes.h"

using namespace engine;
using scene_test::Describe;
using scene_test::TestButton;
using scene_test::TestDoor;
using scene_test::TestLinker;

namespace {

// Adds nothing to the shared fixture. At looks up an object by its slash-separated path, Get does
// the same for a component on it, and BuildText returns the list of errors, empty on success.
class SceneBuild : public scene_test::SceneFixture {};

// Shared by several tests that spell out its values and the order of its objects, so a change here
// must be carried into their expectations. Lamp is active under an inactive parent, and the null
// in "stops" sits between two real references; both are there to be tested.
constexpr const char* kDepot = R"({"objects": [
  {"name": "Depot", "tag": "Respawn", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
   "children": [
     {"name": "Gate", "position": [0, 0, 5], "components": [{"type": "TestDoor", "fields": {
        "speed": 2.5, "count": 3, "open": true, "label": "north", "offset": [1, 0, -1], "codes": [4, 5]}}]},
     {"name": "Shed", "active": false, "children": [{"name": "Lamp"}]}
   ]},
  {"name": "Controller", "components": [{"type": "TestLinker", "fields": {
     "target": {"ref": "Depot/Shed/Lamp"}, "door": {"ref": "Depot/Gate"},
     "stops": [{"ref": "Depot"}, null, {"ref": "Depot/Gate"}], "doors": [{"ref": "Depot/Gate"}]}}]}
]})";

}  // namespace

TEST_F(SceneBuild, BuildsNestedObjectsWithTagsLayersAndActivation) {
  std::vector<GameObject*> roots;
  // The roots come back in the order they stand in the file, which later tests rely on to tell
  // them apart.
  ASSERT_TRUE(BuildText(kDepot, &roots).empty());
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Depot");
  EXPECT_EQ(roots[1]->name(), "Controller");
  GameObject* depot = At("Depot");
  ASSERT_NE(depot, nullptr);
  EXPECT_EQ(depot->tag(), "Respawn");
  EXPECT_EQ(depot->layer(), 3);
  ASSERT_EQ(depot->transform().childCount(), 2);
  EXPECT_EQ(depot->transform().GetChild(0).gameObject().name(), "Gate");
  EXPECT_EQ(depot->transform().GetChild(1).gameObject().name(), "Shed");
  // Controller gives no tag in the text, so this is the default.
  EXPECT_EQ(At("Controller")->tag(), "Untagged");
  // Shed is switched off itself. Lamp keeps its own active flag but counts as inactive in the
  // hierarchy because of Shed, while its sibling branch, Gate, is unaffected.
  EXPECT_FALSE(At("Depot/Shed")->activeSelf());
  EXPECT_TRUE(At("Depot/Shed/Lamp")->activeSelf());
  EXPECT_FALSE(At("Depot/Shed/Lamp")->activeInHierarchy());
  EXPECT_TRUE(At("Depot/Gate")->activeInHierarchy());
}

TEST_F(SceneBuild, PosesAreLocalToTheParentWithRotationInDegrees) {
  ASSERT_TRUE(BuildText(kDepot).empty());
  const Transform& gate = At("Depot/Gate")->transform();
  // Depot turns a quarter to the right and doubles: 5 m ahead of it is 10 m along +X.
  const glm::vec3 world = gate.position();
  // Gate's local (0, 0, 5) is scaled to (0, 0, 10), turned to (10, 0, 0) and then moved by Depot's
  // (1, 2, 3), giving (11, 2, 3). Applying these steps in another order would give a different
  // point.
  EXPECT_NEAR(world.x, 11.0f, 1e-4f);
  EXPECT_NEAR(world.y, 2.0f, 1e-4f);
  EXPECT_NEAR(world.z, 3.0f, 1e-4f);
  EXPECT_NEAR(At("Depot")->transform().eulerAngles().y, 90.0f, 1e-3f);
  // Gate sets no scale of its own, so the 2 comes entirely from Depot.
  EXPECT_NEAR(gate.lossyScale().x, 2.0f, 1e-5f);
}

TEST_F(SceneBuild, ValueFieldsAreDecodedIntoTheComponent) {
  ASSERT_TRUE(BuildText(kDepot).empty());
  auto* door = Get<TestDoor>("Depot/Gate");
  ASSERT_NE(door, nullptr);
  EXPECT_FLOAT_EQ(door->speed, 2.5f);
  EXPECT_EQ(door->count, 3);
  EXPECT_TRUE(door->open);
  EXPECT_EQ(door->label, "north");
  // Exact comparison is fine because 1, 0 and -1 have exact float values.
  EXPECT_EQ(door->offset, glm::vec3(1, 0, -1));
  EXPECT_EQ(door->codes, (std::vector<int>{4, 5}));
}

TEST_F(SceneBuild, ReferencesReachObjectsComponentsAndListsWithNullsKept) {
  ASSERT_TRUE(BuildText(kDepot).empty());
  auto* linker = Get<TestLinker>("Controller");
  ASSERT_NE(linker, nullptr);
  // The same "ref" form serves both kinds of field: target receives the object at the path, and
  // door receives the TestDoor component on the object at its path.
  EXPECT_EQ(linker->target.Get(), At("Depot/Shed/Lamp"));
  EXPECT_EQ(linker->door.Get(), Get<TestDoor>("Depot/Gate"));
  // The null keeps its slot, so Gate stays at index 2 instead of moving up to 1.
  ASSERT_EQ(linker->stops.size(), 3u);
  EXPECT_EQ(linker->stops[0].Get(), At("Depot"));
  EXPECT_EQ(linker->stops[1].Get(), nullptr);
  EXPECT_EQ(linker->stops[2].Get(), At("Depot/Gate"));
  ASSERT_EQ(linker->doors.size(), 1u);
  EXPECT_EQ(linker->doors[0].Get(), Get<TestDoor>("Depot/Gate"));
}

TEST_F(SceneBuild, ForwardReferencesAreSetBeforeAnyAwakeAndSeeLaterRootsActive) {
  // Early stands first but refers only to objects further down, so its references cannot be filled
  // in until the later objects exist. The same door is listed twice to check that duplicates are
  // kept.
  const auto errors = BuildText(R"({"objects": [
    {"name": "Early", "components": [{"type": "TestLinker", "fields": {
       "target": {"ref": "Late"}, "door": {"ref": "Late/Door"},
       "doors": [{"ref": "Late/Door"}, {"ref": "Late/Door"}]}}]},
    {"name": "Late", "children": [{"name": "Door", "components": [{"type": "TestDoor", "fields": {"label": "rear"}}]}]}
  ]})");
  ASSERT_TRUE(errors.empty()) << Describe(errors);
  auto* early = Get<TestLinker>("Early");
  ASSERT_NE(early, nullptr);
  EXPECT_TRUE(early->awoken);
  EXPECT_EQ(early->awakeTargetName, "Late");
  EXPECT_TRUE(early->awakeTargetActive);     // the later root is already active when the first wakes
  EXPECT_EQ(early->awakeDoorLabel, "rear");  // values of other objects are in place too
  EXPECT_EQ(early->awakeDoorCount, 2u);
}

TEST_F(SceneBuild, InactiveRootsAndDisabledComponentsAreBuiltButNotStarted) {
  const auto errors = BuildText(R"({"objects": [
    {"name": "Hidden", "active": false, "components": [{"type": "TestLinker"}]},
    {"name": "Shown", "components": [{"type": "TestLinker", "enabled": false}]}
  ]})");
  ASSERT_TRUE(errors.empty()) << Describe(errors);
  ASSERT_NE(Get<TestLinker>("Hidden"), nullptr);
  EXPECT_FALSE(At("Hidden")->activeSelf());
  // The component exists and can be found, but Awake has not run because its object is inactive.
  EXPECT_FALSE(Get<TestLinker>("Hidden")->awoken);
  auto* shown = Get<TestLinker>("Shown");
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->enabled());
  EXPECT_TRUE(shown->awoken);  // Awake runs for a disabled component of an active object
  // Awake must run within this call: the next line checks it without running a frame.
  At("Hidden")->SetActive(true);
  EXPECT_TRUE(Get<TestLinker>("Hidden")->awoken);
}

TEST_F(SceneBuild, AClickCallsAnOperationWithItsArgumentAndSetsAnObjectInactive) {
  // Both actions name targets that come later in the file, so they too have to be resolved after
  // all objects are made.
  const auto errors = BuildText(R"({"objects": [
    {"name": "Canvas", "children": [{"name": "Go", "components": [{"type": "TestButton", "fields": {"onClick": [
       {"target": "Depot/Gate", "component": "TestDoor", "operation": "Open", "args": [2]},
       {"target": "Banner", "component": "GameObject", "operation": "SetActive", "args": [false]}]}}]}]},
    {"name": "Depot", "children": [{"name": "Gate", "components": [{"type": "TestDoor"}]}]},
    {"name": "Banner"}
  ]})");
  ASSERT_TRUE(errors.empty()) << Describe(errors);
  auto* button = Get<TestButton>("Canvas/Go");
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->onClick.persistent().size(), 2u);
  EXPECT_EQ(button->onClick.persistent()[0].target.Get(), At("Depot/Gate"));
  EXPECT_EQ(button->onClick.persistent()[1].target.Get(), At("Banner"));

  // Invoked twice with the argument 2, the door must end at a count of 2 + 2 = 4, so each click
  // runs the action again. Switching Banner off a second time changes nothing.
  button->onClick.Invoke(*e);
  button->onClick.Invoke(*e);
  EXPECT_EQ(Get<TestDoor>("Depot/Gate")->count, 4);
  EXPECT_TRUE(Get<TestDoor>("Depot/Gate")->open);
  EXPECT_FALSE(At("Banner")->activeSelf());
}

TEST_F(SceneBuild, BuildsUnderAGivenParentWithLocalPoses) {
  GameObject& holder = e->world().CreateObject("Holder");
  // The parent is moved first, so the Kiosk's x of 1 is local and ends up at 100 + 1 = 101 in the
  // world.
  holder.transform().SetPosition({100, 0, 0});
  std::vector<LoadError> errors;
  auto data =
      e->loader().PrepareText("inline.json", R"({"objects": [{"name": "Kiosk", "position": [1, 0, 0]}]})", errors);
  ASSERT_NE(data, nullptr) << Describe(errors);
  std::vector<GameObject*> roots;
  ASSERT_TRUE(e->loader().Build(*data, &holder.transform(), errors, &roots)) << Describe(errors);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->transform().parent(), &holder.transform());
  EXPECT_NEAR(roots[0]->transform().position().x, 101.0f, 1e-4f);
}

TEST_F(SceneBuild, APreparedSceneBuildsAgainIntoIndependentObjects) {
  std::vector<LoadError> errors;
  // Parsed and checked once, then built twice, so Build must leave the prepared data fit for
  // another use.
  auto data = e->loader().PrepareText("inline.json", kDepot, errors);
  ASSERT_NE(data, nullptr) << Describe(errors);
  std::vector<GameObject*> first;
  std::vector<GameObject*> second;
  ASSERT_TRUE(e->loader().Build(*data, nullptr, errors, &first));
  ASSERT_TRUE(e->loader().Build(*data, nullptr, errors, &second));
  auto* linker = second[1]->GetComponent<TestLinker>();
  ASSERT_NE(linker, nullptr);
  // Index 0 is Depot and 1 is Controller within each set. The lookup goes through the roots
  // because both builds hold objects with the same paths, and At could not tell them apart.
  EXPECT_EQ(linker->door.Get(), second[0]->transform().Find("Gate")->gameObject().GetComponent<TestDoor>());
  EXPECT_NE(linker->door.Get(), first[0]->transform().Find("Gate")->gameObject().GetComponent<TestDoor>());
}

TEST_F(SceneBuild, ADocumentMadeInCodeIsCheckedAndBuiltByBuildAlone) {
  // PrepareText is skipped here, so whatever it would have checked is left for Build to find.
  SceneData data;
  data.name = "Made";
  data.file = "made-in-code";
  data.root = nlohmann::ordered_json::parse(R"({"objects": [{"name": "A",
      "components": [{"type": "TestLinker", "fields": {"target": {"ref": "B"}}}]}, {"name": "B"}]})");
  std::vector<LoadError> errors;
  ASSERT_TRUE(e->loader().Build(data, nullptr, errors)) << Describe(errors);
  EXPECT_EQ(Get<TestLinker>("A")->target.Get(), At("B"));

  // The same SceneData is changed after a successful build. Build must check it afresh and not
  // rely on the earlier result.
  data.root["objects"][0]["components"][0]["fields"]["target"]["ref"] = "Nobody";
  EXPECT_FALSE(e->loader().Build(data, nullptr, errors));
  ASSERT_FALSE(errors.empty());
  // The file in the error comes from data.file, which need not be a real path.
  EXPECT_EQ(errors.back().file, "made-in-code");
}
