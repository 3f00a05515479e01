// Scene and prefab names can never lead outside the content folder, and prefab files that include
// themselves or multiply without end are refused.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/SceneTestTypes.h"

using namespace engine;
using scene_test::Describe;

namespace fs = std::filesystem;

namespace {

// Runs in a temporary content folder that each test fills through Write, so the links and broken
// files made here stay out of the real content.
class SceneContentSafety : public scene_test::TempContentFixture {
 protected:
  // Expects the scene to be refused and hands back the errors for closer checks. It uses EXPECT
  // because the ASSERT macros return without a value and so cannot be used in a function that
  // returns one.
  std::vector<LoadError> PrepareSceneErrors(const std::string& name) {
    std::vector<LoadError> errors;
    EXPECT_EQ(e->loader().PrepareScene(name, errors), nullptr) << name;
    return errors;
  }
  // Matches a substring in any one of the errors, so a test using it still passes when further
  // errors are reported beside the wanted one.
  static bool Mentions(const std::vector<LoadError>& errors, const std::string& text) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const LoadError& err) { return err.message.find(text) != std::string::npos; });
  }
};

}  // namespace

TEST_F(SceneContentSafety, NamesThatCouldLeaveTheContentFolderAreRefused) {
  // A loadable Fine.json exists so that refusing names such as "./Fine" must come from the name
  // check and not from a missing file.
  Write("scenes/Fine.json", R"({"objects": []})");
  // The explicit length 10 keeps the zero byte inside "Fine\0.json". Without it the string would
  // end at "Fine", which is a valid name, and the case would fail.
  const std::string names[] = {
      "../../etc/passwd", "/etc/passwd", "..\\\\Fine", "scenes/../Fine", "Fi\\ne", std::string("Fine\0.json", 10), "",
      "C:/Fine",          "./Fine",      "Fine/"};
  for (const std::string& name : names) {
    const auto errors = PrepareSceneErrors(name);
    // Stops before errors[0] is read if the list is empty, and demands a single error per refused
    // name.
    ASSERT_EQ(errors.size(), 1u) << name << "\n" << Describe(errors);
    // The error carries the name exactly as given, whereas a missing file is reported with its
    // full path under the content folder.
    EXPECT_EQ(errors[0].file, name);
    EXPECT_NE(errors[0].message.find("not a plain content name"), std::string::npos) << errors[0].message;
  }
  std::vector<LoadError> errors;
  // The plain name must still load, which shows that the loop above did not pass merely because
  // every name is refused.
  EXPECT_NE(e->loader().PrepareScene("Fine", errors), nullptr) << Describe(errors);
}

TEST_F(SceneContentSafety, ALinkPointingOutsideTheContentFolderIsRefused) {
  testing_support::TempFolder outside;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the links are followed.
  std::ofstream(outside.path() + "/Secret.json") << R"({"objects": [{"name": "Stolen"}]})";
  // Two ways out are set up: a linked file and a linked folder. Both names look harmless, so only
  // the place the link resolves to can give them away.
  fs::create_symlink(outside.path() + "/Secret.json", contentDir() + "/scenes/TestEscape.json");
  fs::create_directory_symlink(outside.path(), contentDir() + "/scenes/linked");

  // "linked/Secret" must get past the name check to reach this message, so a slash inside a name
  // is allowed in itself.
  for (const char* name : {"TestEscape", "linked/Secret"}) {
    const auto errors = PrepareSceneErrors(name);
    EXPECT_TRUE(Mentions(errors, "outside the content folder")) << Describe(errors);
  }
}

TEST_F(SceneContentSafety, ALinkThatStaysInsideTheContentFolderIsFollowed) {
  Write("scenes/Real.json", R"({"objects": [{"name": "Here"}]})");
  // Alias resolves to Real.json in the same folder. Being a link is therefore no reason for
  // refusal; only the target's location counts.
  fs::create_symlink(contentDir() + "/scenes/Real.json", contentDir() + "/scenes/Alias.json");
  std::vector<LoadError> errors;
  EXPECT_NE(e->loader().PrepareScene("Alias", errors), nullptr) << Describe(errors);
}

TEST_F(SceneContentSafety, AMissingFileIsNamedInTheError) {
  const auto errors = PrepareSceneErrors("TestNothingHere");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, contentDir() + "/scenes/TestNothingHere.json");
  EXPECT_EQ(errors[0].message, "no such file");
}

namespace {
// Adds nothing to the base; it only groups the prefab tests under a suite name of their own.
class PrefabLimits : public SceneContentSafety {};
}  // namespace

TEST_F(PrefabLimits, APrefabThatIncludesItselfDirectlyOrThroughAnotherIsRefused) {
  // The cycle runs through both places a prefab can be named: A uses B as its root, and B uses A
  // as a child.
  Write("prefabs/TestCycleA.json", R"({"root": {"prefab": "TestCycleB", "name": "A"}})");
  Write("prefabs/TestCycleB.json", R"({"root": {"name": "B", "children": [{"prefab": "TestCycleA"}]}})");
  // The self reference sits two levels below the root, so checking only the root or its direct
  // children would miss it.
  Write("prefabs/TestSelf.json",
        R"({"root": {"name": "S", "children": [{"name": "Inner", "children": [{"prefab": "TestSelf"}]}]}})");

  const struct {
    const char* scene;
    const char* chain;
  } cases[] = {{R"({"objects": [{"prefab": "TestCycleA"}]})", "TestCycleA -> TestCycleB -> TestCycleA"},
               {R"({"objects": [{"prefab": "TestSelf"}]})", "TestSelf -> TestSelf"}};
  for (const auto& c : cases) {
    const auto errors = BuildText(c.scene);
    // The chain starts with the prefab the scene places and ends with the first name that comes up
    // again.
    EXPECT_TRUE(Mentions(errors, std::string("includes itself: ") + c.chain)) << Describe(errors);
  }
  // Instantiating the prefab directly, without a scene around it, must run into the same check and
  // leave no objects behind.
  std::vector<LoadError> errors;
  EXPECT_EQ(e->loader().InstantiatePrefab("TestCycleA", nullptr, errors), nullptr);
  EXPECT_TRUE(Mentions(errors, "includes itself: TestCycleA -> TestCycleB -> TestCycleA")) << Describe(errors);
  EXPECT_EQ(e->world().objectCount(), 0u);
}

TEST_F(PrefabLimits, PrefabsThatMultiplyPastTheObjectCapAreRefused) {
  // Ten copies of ten copies of ... : a million objects from six small files.
  for (int level = 0; level < 6; ++level) {
    std::string children;
    for (int i = 0; i < 10; ++i)
      children += std::string(i ? ", " : "") +
                  (level == 5 ? R"({"name": "Leaf"})" : R"({"prefab": "TestMany)" + std::to_string(level + 1) + "\"}");
    // Levels 0 to 4 place the next prefab ten times and level 5 holds ten leaves. That gives
    // 100000 copies of TestMany5 and 1000000 leaves, well past the cap of 200000.
    Write("prefabs/TestMany" + std::to_string(level) + ".json",
          R"({"root": {"name": "M", "children": [)" + children + "]}}");
  }
  const auto errors = BuildText(R"({"objects": [{"prefab": "TestMany0"}]})");
  EXPECT_TRUE(Mentions(errors, "more than 200000 objects")) << Describe(errors);
  EXPECT_EQ(e->world().objectCount(), 0u);
}

TEST_F(PrefabLimits, ProblemsInsideAPrefabNameItsFileAndItsOwnPaths) {
  Write("prefabs/TestBroken.json", R"({"root": {"name": "Broken", "children": [
      {"name": "Part", "components": [{"type": "TestDoor", "fields": {"sped": 1}}]}]}})");
  // Placed twice: the prefab's problem is one problem.
  const auto errors =
      BuildText(R"({"objects": [{"prefab": "TestBroken", "name": "One"}, {"prefab": "TestBroken", "name": "Two"}]})");
  // The place starts at the prefab's own root, "Broken", and not at "One" or "Two", the names
  // given where it is placed. That makes the problem identical for both placements, so it can be
  // counted once.
  const auto inPrefab = std::count_if(errors.begin(), errors.end(), [&](const LoadError& err) {
    return err.file == contentDir() + "/prefabs/TestBroken.json" && err.place == "Broken/Part [TestDoor.sped]";
  });
  EXPECT_EQ(inPrefab, 1) << Describe(errors);
}
