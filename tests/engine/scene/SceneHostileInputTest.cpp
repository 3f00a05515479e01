// Broken and hostile scene files: each gives a clear error naming the file and the place, all
// problems of a file are listed, and the World is left exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/SceneTestTypes.h"

using namespace engine;
using scene_test::Describe;

namespace {

// One bad scene text with the error it must cause. Both place and message are matched as
// substrings, so an empty place accepts any place.
struct HostileCase {
  const char* label;
  std::string text;
  const char* place;    // expected in the error's place
  const char* message;  // expected in the error's message
};

// Objects nested `levels` deep, each named L<i>.
std::string Nested(int levels) {
  // Opening parts are added from the outside in. The closing parts are all alike, so their order
  // does not matter. Nested(2) gives L0 holding L1 holding Leaf, which makes levels + 1 objects in
  // one line of descent.
  std::string open;
  std::string close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    close += "]}";
  }
  return R"({"objects": [)" + open + R"({"name": "Leaf"})" + close + "]}";
}

// A valid object with a probe: if any Awake ran in a failed build, its log line shows it.
std::string Scene(const std::string& objects) {
  // Plain has no components, so cases can use it as a target that exists but lacks the wanted one.
  // The text puts a comma before the inserted objects, so an empty string would make the JSON
  // itself invalid.
  return R"({"objects": [{"name": "Probe", "components": [{"type": "TestProbe"}]}, {"name": "Plain"}, )" + objects +
         "]}";
}

// Each label also becomes a test name once everything but letters and digits is dropped, so labels
// must still differ after that. Places read as the object path followed by the component and field
// in brackets, as in "A [TestDoor.speed]". An object whose name is unusable is reported as
// "GameObject".
std::vector<HostileCase> Cases() {
  // Limits are overstepped on purpose: 4294967296 is 2^32 and fits no 32-bit integer, 1e39 is
  // above the largest float of about 3.4e38, 70 levels exceed 64, and 300 brackets exceed 256. In
  // the first case the second comma is the 27th character counted from 1, hence byte 27. List
  // elements and actions are counted from 0, so "element 1" is the second reference.
  return {
      {"bad JSON", R"({"objects": [{"name": "A",, }]})", "byte 27", "line 1, column 27"},
      {"not a scene", R"([1, 2, 3])", "", "a scene file is an object"},
      {"unknown top-level key", R"({"objects": [], "extra": 1})", "", "unknown key 'extra'"},
      {"unknown component type", Scene(R"({"name": "A", "components": [{"type": "NoSuchThing"}]})"), "A [NoSuchThing]",
       "unknown component type 'NoSuchThing'"},
      {"unknown field", Scene(R"({"name": "A", "components": [{"type": "TestDoor", "fields": {"sped": 2}}]})"),
       "A [TestDoor.sped]", "TestDoor has no field 'sped'"},
      {"unknown object key", Scene(R"({"name": "A", "colour": "red"})"), "A", "unknown key 'colour'"},
      {"wrong value type", Scene(R"({"name": "A", "components": [{"type": "TestDoor", "fields": {"speed": "fast"}}]})"),
       "A [TestDoor.speed]", "expected a number"},
      {"integer out of range",
       Scene(R"({"name": "A", "components": [{"type": "TestDoor", "fields": {"count": 4294967296}}]})"),
       "A [TestDoor.count]", "integer out of range"},
      {"wrong pose", Scene(R"({"name": "A", "position": [1, "up", 3]})"), "A", "\"position\" must be an array of 3"},
      {"pose past the float range", Scene(R"({"name": "A", "scale": [1, 1e39, 1]})"), "A",
       "\"scale\" must be an array of 3"},
      {"layer out of range", Scene(R"({"name": "A", "layer": 40})"), "A", "\"layer\" must be a whole number"},
      {"name with a slash", Scene(R"({"name": "A/B"})"), "GameObject", "\"name\" must be a non-empty string"},
      {"missing reference target",
       Scene(
           R"({"name": "A", "components": [{"type": "TestLinker", "fields": {"target": {"ref": "Depot/Nowhere"}}}]})"),
       "A [TestLinker.target]", "no object at 'Depot/Nowhere'"},
      {"reference written as a string",
       Scene(R"({"name": "A", "components": [{"type": "TestLinker", "fields": {"target": "Plain"}}]})"),
       "A [TestLinker.target]", "expected {\"ref\""},
      {"missing target in a list",
       Scene(
           R"({"name": "A", "components": [{"type": "TestLinker", "fields": {"stops": [{"ref": "Plain"}, {"ref": "Gone"}]}}]})"),
       "A [TestLinker.stops]", "element 1: no object at 'Gone'"},
      {"wrong component at the target",
       Scene(R"({"name": "A", "components": [{"type": "TestLinker", "fields": {"door": {"ref": "Plain"}}}]})"),
       "A [TestLinker.door]", "has no component of the wanted type"},
      {"action with an unknown operation",
       Scene(R"({"name": "A", "components": [{"type": "TestButton", "fields": {"onClick": [
           {"target": "A", "component": "TestButton", "operation": "Explode"}]}}]})"),
       "A [TestButton.onClick]", "TestButton has no operation 'Explode'"},
      {"action on an object without the component",
       Scene(R"({"name": "A", "components": [{"type": "TestButton", "fields": {"onClick": [
           {"target": "Plain", "component": "TestDoor", "operation": "Close"}]}}]})"),
       "A [TestButton.onClick]", "the target 'Plain' has no TestDoor"},
      {"action with a missing target",
       Scene(R"({"name": "A", "components": [{"type": "TestButton", "fields": {"onClick": [
           {"target": "Ghost", "component": "GameObject", "operation": "SetActive", "args": [true]}]}}]})"),
       "A [TestButton.onClick]", "action 0: no object at 'Ghost'"},
      {"action with the wrong argument count",
       Scene(R"({"name": "A", "components": [{"type": "TestDoor"}, {"type": "TestButton", "fields": {"onClick": [
           {"target": "A", "component": "TestDoor", "operation": "Open", "args": []}]}}]})"),
       "A [TestButton.onClick]", "TestDoor.Open takes 1 argument(s), not 0"},
      {"objects nested too deep", Nested(70), "L0/L1/L2", "nested deeper than 64 levels"},
      {"JSON nested too deep",
       Scene(R"({"name": "A", "components": [{"type": "TestDoor", "fields": {"codes": )" + std::string(300, '[') +
             std::string(300, ']') + "}}]}"),
       "byte ", "JSON nested deeper than 256"},
      {"unsafe prefab name", Scene(R"({"prefab": "../scenes/Evil", "name": "A"})"), "A", "cannot be placed"},
      {"missing prefab", Scene(R"({"prefab": "TestNoSuchPrefab", "name": "A"})"), "A", "cannot be placed"},
  };
}

// GoogleTest finds this through the argument's namespace, so it must stay beside HostileCase. A
// failing case then shows its label instead of a dump of the struct.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.label; }

// WithParamInterface adds the parameter to a fixture that is already a test class. TestWithParam
// would bring in a second Test base.
class SceneHostileInput : public scene_test::SceneFixture, public ::testing::WithParamInterface<HostileCase> {};

}  // namespace

TEST_P(SceneHostileInput, GivesAClearErrorAndLeavesTheWorldUnchanged) {
  const HostileCase& c = GetParam();
  // Serves as the parent for the build, so leftovers would show both in its child count and in the
  // count of the whole world.
  GameObject& existing = e->world().CreateObject("Existing");
  const size_t objectsBefore = e->world().objectCount();
  const size_t childrenBefore = existing.transform().children().size();

  std::vector<LoadError> errors;
  auto data = e->loader().PrepareText("bad.json", c.text, errors);
  // A problem may surface in PrepareText, which then returns null, or only in Build. Either stage
  // may refuse the text, and both add to the same error list.
  bool built = false;
  if (data != nullptr) built = e->loader().Build(*data, &existing.transform(), errors);

  EXPECT_FALSE(built);
  // File, place and message must all match within one error. Matches spread over several errors do
  // not count, though additional errors are allowed.
  const bool named = std::any_of(errors.begin(), errors.end(), [&](const LoadError& err) {
    return err.file == "bad.json" && err.place.find(c.place) != std::string::npos &&
           err.message.find(c.message) != std::string::npos;
  });
  EXPECT_TRUE(named) << "expected place '" << c.place << "' and '" << c.message << "', got:\n" << Describe(errors);
  EXPECT_EQ(e->world().objectCount(), objectsBefore);
  EXPECT_EQ(existing.transform().children().size(), childrenBefore);
  // Existing must be the only root, which also catches objects built outside the given parent.
  EXPECT_EQ(e->world().RootObjects().size(), 1u);
  // The probe comes first in the texts made by Scene, so it would be the first to wake if a build
  // started objects before finding the later problem.
  EXPECT_FALSE(e->log().Contains("TestProbe awake"));
  e->RunFrames(1);  // nothing half-made is waiting for the end of the frame either
  EXPECT_EQ(e->world().objectCount(), objectsBefore);
}

INSTANTIATE_TEST_SUITE_P(SceneFiles, SceneHostileInput, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& param) {
                           // GoogleTest accepts no spaces in test names, so "bad JSON" becomes
                           // "badJSON".
                           std::string name;
                           // The cast is needed because isalnum is undefined for negative values,
                           // which a plain char can hold.
                           for (const char* p = param.param.label; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

namespace {
class SceneProblemReport : public scene_test::SceneFixture {
 protected:
  // Stricter than the check in the parameterised test above: the place must match exactly, and
  // only the message is a substring.
  static bool Has(const std::vector<LoadError>& errors, const std::string& place, const std::string& message) {
    return std::any_of(errors.begin(), errors.end(), [&](const LoadError& err) {
      return err.place == place && err.message.find(message) != std::string::npos;
    });
  }
};
}  // namespace

TEST_F(SceneProblemReport, ListsEveryProblemOfAFileNotOnlyTheFirst) {
  // Three kinds of problem sit in three objects: an unknown type, an unknown field and an
  // unresolved reference. None of them may keep the others from being reported.
  const auto errors = BuildText(R"({"objects": [
    {"name": "A", "components": [{"type": "Nope"}]},
    {"name": "B", "components": [{"type": "TestDoor", "fields": {"colour": 1}}]},
    {"name": "C", "components": [{"type": "TestLinker", "fields": {"target": {"ref": "Z"}}}]}
  ]})");
  EXPECT_TRUE(Has(errors, "A [Nope]", "unknown component type")) << Describe(errors);
  EXPECT_TRUE(Has(errors, "B [TestDoor.colour]", "no field")) << Describe(errors);
  EXPECT_TRUE(Has(errors, "C [TestLinker.target]", "no object at 'Z'")) << Describe(errors);
}

TEST_F(SceneProblemReport, ListsEveryWrongValueFoundWhileBuilding) {
  // Here the names and paths are all valid and only values are wrong. A has two bad fields in one
  // component. In B, the first door is fine because A has a TestDoor, while the second points at B
  // itself, which has none.
  const auto errors = BuildText(R"({"objects": [
    {"name": "A", "components": [{"type": "TestDoor", "fields": {"open": 1, "codes": [1, "x"]}}]},
    {"name": "B", "components": [{"type": "TestLinker", "fields": {"doors": [{"ref": "A"}, {"ref": "B"}]}}]}
  ]})");
  EXPECT_TRUE(Has(errors, "A [TestDoor.open]", "expected true or false")) << Describe(errors);
  EXPECT_TRUE(Has(errors, "A [TestDoor.codes]", "element 1")) << Describe(errors);
  EXPECT_TRUE(Has(errors, "B [TestLinker.doors]", "element 1: object 'B' has no component")) << Describe(errors);
  // A, its door and B may have been partly made by the time the values fail, so this checks that
  // nothing of them remains.
  EXPECT_EQ(e->world().objectCount(), 0u);
}

TEST_F(SceneProblemReport, RefusesTextLargerThanTheCap) {
  // 65u << 20 is 68157440 characters, just over 64 MB. The text is otherwise a valid scene, so its
  // size is the only reason to refuse it.
  std::string huge = R"({"objects": [{"name": ")" + std::string(65u << 20, 'x') + R"("}]})";
  std::vector<LoadError> errors;
  EXPECT_EQ(e->loader().PrepareText("huge.json", huge, errors), nullptr);
  // A single error shows that the size check ends the work and no further problems are collected
  // from the text.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("larger than 64 MB"), std::string::npos);
}

TEST_F(SceneProblemReport, AnErrorReadsAsFileAtPlaceColonMessage) {
  const auto errors =
      BuildText(R"({"objects": [{"name": "A", "components": [{"type": "TestDoor", "fields": {"speed": "x"}}]}]})",
                nullptr, "scenes/Level.json");
  ASSERT_EQ(errors.size(), 1u);
  // The file part is the name passed to BuildText, and the place is the object path with the
  // component and field in brackets.
  EXPECT_EQ(errors[0].ToString(), "scenes/Level.json at A [TestDoor.speed]: expected a number");
}
