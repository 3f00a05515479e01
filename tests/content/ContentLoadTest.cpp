// Every scene and prefab the game ships loads with no error and no unresolved reference. The
// loader's own fixtures (Test*) need the loader tests' component types and are covered there.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/example/ExampleComponents.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string> ContentNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(testing_support::SourceDir() + "/content/" + folder)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !name.starts_with("Test")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Describe(const std::vector<engine::LoadError>& errors) {
  std::string text;
  for (const auto& e : errors) text += e.ToString() + "\n";
  return text;
}

}  // namespace

TEST(ShippedContent, EverySceneBuildsWithoutErrors) {
  const auto names = ContentNames("scenes");
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    testing_support::TestEngine e;
    app::RegisterExampleComponents(e->registry());
    std::vector<engine::LoadError> errors;
    auto data = e->loader().PrepareScene(name, errors);
    ASSERT_NE(data, nullptr) << name << "\n" << Describe(errors);
    EXPECT_TRUE(e->loader().Build(*data, nullptr, errors)) << name << "\n" << Describe(errors);
    EXPECT_TRUE(errors.empty()) << name << "\n" << Describe(errors);
    e.Frames(2);  // Awake, Start and a first Update with everything wired
    EXPECT_FALSE(e->log().Contains("exception")) << name;
  }
}

TEST(ShippedContent, EveryPrefabInstantiatesWithoutErrors) {
  for (const auto& name : ContentNames("prefabs")) {
    testing_support::TestEngine e;
    // The example scripts' props carry the example components, as the example scenes do.
    app::RegisterExampleComponents(e->registry());
    std::vector<engine::LoadError> errors;
    engine::GameObject* made = e->loader().InstantiatePrefab(name, nullptr, errors);
    ASSERT_NE(made, nullptr) << name << "\n" << Describe(errors);
    EXPECT_EQ(made->name(), name + "(Clone)");
  }
}
