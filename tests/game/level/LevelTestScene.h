#pragma once
// A gameplay level for tests: the "TestLevel" scene file on a headless engine with a fresh save
// folder. The progress record is set first, saved as the main menu saves it before the load, then
// the scene is loaded; the level controller starts in the first frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace level_test {

class LevelScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { game::StartGame(*te); }
  void TearDown() override { game::StopGame(*te); }

  game::SaveData& Record() { return *game::SaveData::Instance; }

  // Saves the record and builds the scene; nothing has started yet.
  void LoadLevel(const std::string& scene = "TestLevel") {
    game::SaveLoadManager::SaveGame();
    ASSERT_TRUE(te->scenes().LoadNow(scene)) << scene;
  }
  // Loads the level and runs its first frame: the start-up runs up to its first wait.
  void StartLevel() {
    LoadLevel();
    te.Frames(1);
  }
  // Runs frames until `seconds` of game time have passed since the engine started (time scale 1).
  void RunUntil(double seconds) {
    while (te->time().time() < seconds - 1e-6) te->Frame(kFrame);
  }
  void RunFor(double seconds) { te->RunSeconds(seconds, kFrame); }

  game::GameHandler& Handler() {
    auto* handler = te->world().FindObjectOfType<game::GameHandler>();
    EXPECT_NE(handler, nullptr);
    return *handler;
  }
  engine::GameObject* At(const std::string& path) { return te->world().FindByPath(path); }
  bool Shown(const std::string& path) {
    engine::GameObject* object = At(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr && object->activeInHierarchy();
  }
  vehicle::VehicleController* Vehicle() { return vehicle::VehicleController::ActivePlayer(te->world()); }

  testing_support::TestEngine te;
};

}  // namespace level_test
