// content/meshkit.json is what the level generator knows of the kit: it must be what the kit
// builds today, and it must list every model with its parts.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/art/KitMeshes.h"
#include "meshkit-dump/MeshKitJson.h"
#include "support/TestEngine.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(MeshKitDump, CommittedFileMatchesTheKit) {
  std::istringstream committed(ReadFile(testing_support::SourceDir() + "/content/meshkit.json"));
  std::istringstream built(meshkit_dump::MeshKitText());
  std::string want, got;
  // Comparing line by line lets the failure name the first stale line; the ASSERTs stop there,
  // because one inserted line would make the later ones differ too.
  for (int line = 1; std::getline(built, want); ++line) {
    ASSERT_TRUE(std::getline(committed, got)) << "content/meshkit.json ends at line " << line;
    ASSERT_EQ(got, want) << "content/meshkit.json line " << line << " is stale: run "
                         << "build/<dir>/tools/busgame_meshkit_dump > content/meshkit.json, then levelgen";
  }
  // The built text is used up here, so a line still left in the committed file is surplus.
  EXPECT_FALSE(std::getline(committed, got)) << "content/meshkit.json has lines the kit does not";
}

TEST(MeshKitDump, EveryKitMeshIsListedOnceAndEveryModelWithItsParts) {
  const nlohmann::ordered_json kit = meshkit_dump::MeshKitJson();
  std::set<std::string> listed;
  for (const auto& model : kit["models"]) {
    ASSERT_FALSE(model["parts"].empty()) << model["name"];
    // insert().second is false for a name already in the set, so a mesh shared by two models fails
    // here.
    for (const auto& part : model["parts"]) EXPECT_TRUE(listed.insert(part["mesh"].get<std::string>()).second);
  }
  for (const auto& mesh : kit["meshes"]) {
    const std::string name = mesh["name"];
    EXPECT_EQ(name.find('/'), std::string::npos) << name << " is a part of a model the dump does not list";
    EXPECT_TRUE(listed.insert(name).second);
  }
  std::set<std::string> built;
  for (const auto& mesh : game::art::StandardMeshes()) built.insert(mesh->name);
  // Set equality works both ways: it catches a built mesh missing from the dump and a dumped name
  // the kit does not build.
  EXPECT_EQ(listed, built);
}
