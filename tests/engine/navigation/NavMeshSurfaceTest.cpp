// The navigation mesh made at content-build time: stored with the fingerprint of the roads it was
// made from and read back as the level starts; a missing, foreign or stale file (the roads moved
// since) makes the surface build the mesh itself and say why in the log.

#include "engine/navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RoadRenderer.h"
#include "support/TestEngine.h"

namespace {

struct Level {
  testing_support::TempFolder generated;
  std::unique_ptr<testing_support::TestEngine> te;
  engine::NavMeshSurface* surface = nullptr;

  // A bent road of two pieces; `bend` moves the second piece's far end (metres along z).
  explicit Level(float bend) {
    engine::EngineConfig config = testing_support::TestConfig("");
    config.generatedDir = generated.path();
    te = std::make_unique<testing_support::TestEngine>(config);
    engine::World& world = (*te)->world();
    engine::GameObject& roads = world.CreateObject("Roads");
    roads.SetActive(false);
    auto piece = [&](const char* name, glm::vec3 a, glm::vec3 b) {
      auto& road = world.CreateObject(name, &roads.transform()).AddComponent<engine::RoadRenderer>();
      road.points = {a, b};
      road.width = 10.0f;
    };
    piece("Piece0", {0, 0, 0}, {200, 0, 0});
    piece("Piece1", {200, 0, 0}, {200, 0, 150 + bend});
    roads.SetActive(true);
    surface = &world.CreateObject("Navigation").AddComponent<engine::NavMeshSurface>();
    surface->sources = {&roads};
    surface->storedMesh = "Yard";
    std::filesystem::create_directories(generated.path() + "/navigation");
  }
  bool Logged(const std::string& text) const { return (*te)->log().Contains(text); }
};

}  // namespace

TEST(NavMeshSurfaceStored, ReadsTheStoredMeshOrBuildsItselfSayingWhy) {
  struct Case {
    const char* name;
    float bend;        // 0: the roads the mesh was stored from
    const char* file;  // "" stored as made, "none" removed, else these bytes written
    engine::NavMeshSurface::Source source;
    const char* logged;  // part of the log line, "" for none
  } cases[] = {
      {"the stored mesh of these roads", 0, "", engine::NavMeshSurface::Source::Stored, ""},
      {"no stored mesh", 0, "none", engine::NavMeshSurface::Source::Built, "is missing; built on load in"},
      {"a file that is not a mesh", 0, "garbage bytes", engine::NavMeshSurface::Source::Built,
       "is not a navigation mesh"},
      {"roads moved since the mesh was stored", 25, "", engine::NavMeshSurface::Source::Built, "is stale"},
  };
  for (const Case& c : cases) {
    // The content build: the mesh of the unmoved roads.
    Level built(0.0f);
    const std::string path = built.surface->StoredPath();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(built.surface->BuildAndStore(path), "") << c.name;
    const int polygons = built.surface->navMesh().polygonCount();

    Level level(c.bend);
    std::filesystem::copy_file(path, level.surface->StoredPath());
    if (std::string(c.file) == "none") {
      std::filesystem::remove(level.surface->StoredPath());
    } else if (*c.file) {
      std::ofstream(level.surface->StoredPath(), std::ios::binary | std::ios::trunc) << c.file;
    }
    level.surface->BuildNavMesh();
    EXPECT_EQ(level.surface->source(), c.source) << c.name;
    ASSERT_TRUE(level.surface->navMesh().valid()) << c.name;
    if (*c.logged) {
      EXPECT_TRUE(level.Logged(c.logged)) << c.name;
    } else {
      EXPECT_FALSE(level.Logged("built on load")) << c.name;
    }
    if (c.bend == 0.0f) EXPECT_EQ(level.surface->navMesh().polygonCount(), polygons) << c.name;
    // The mesh answers for the roads the level has, stored or built: the far end of the bend.
    engine::NavMeshHit hit;
    EXPECT_TRUE(level.surface->navMesh().SamplePosition({200, 0, 145 + c.bend}, hit, 3.0f)) << c.name;
  }
}

TEST(NavMeshSurfaceStored, AStoredMeshAnswersAsTheBuiltOneDoes) {
  Level built(0.0f);
  ASSERT_EQ(built.surface->BuildAndStore(built.surface->StoredPath()), "");
  Level level(0.0f);
  std::filesystem::copy_file(built.surface->StoredPath(), level.surface->StoredPath());
  level.surface->BuildNavMesh();
  ASSERT_EQ(level.surface->source(), engine::NavMeshSurface::Source::Stored);
  engine::NavMeshPath a, b;
  ASSERT_TRUE(built.surface->navMesh().CalculatePath({5, 0, 0}, {200, 0, 140}, a));
  ASSERT_TRUE(level.surface->navMesh().CalculatePath({5, 0, 0}, {200, 0, 140}, b));
  ASSERT_EQ(a.corners.size(), b.corners.size());
  for (size_t i = 0; i < a.corners.size(); ++i) EXPECT_EQ(a.corners[i], b.corners[i]) << i;
}
