#pragma once
// The ActivityYard level for tests: the real scene (its fuel station, wash bay and drive-through,
// the level controller with the fuel and wash systems) on a headless engine, run past its start-up
// (the level's settings leave 12 units in the tank and the bus dirty at 1.5 s, the engine goes off
// at 1.7 s and the loading panel at 2.2 s).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "game/bus/myController.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace activity_test {

class ActivityYard : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    game::StartGame(*te);
    game::SaveData::Instance->currentBus = 0;
    game::SaveLoadManager::SaveGame();
    ASSERT_TRUE(te->scenes().LoadNow("ActivityYard"));
    RunFor(2.5);
    handler = te->world().FindObjectOfType<game::GameHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(Vehicle(), nullptr);
  }
  void TearDown() override { game::StopGame(*te); }

  void RunFor(double seconds) { te->RunSeconds(seconds, kFrame); }
  // Runs frames until `done` holds; false if `seconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = te->time().time() + seconds;
    while (!done()) {
      if (te->time().time() > end) return false;
      te.Frames(1);
    }
    return true;
  }

  engine::GameObject* At(const std::string& path) { return te->world().FindByPath(path); }
  bool Shown(const std::string& path) {
    engine::GameObject* object = At(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr && object->activeInHierarchy();
  }
  template <class T>
  T& Get(const std::string& path) {
    engine::GameObject* object = At(path);
    EXPECT_NE(object, nullptr) << path;
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  vehicle::VehicleController* Vehicle() { return vehicle::VehicleController::ActivePlayer(te->world()); }
  engine::Rigidbody& Body() { return *Vehicle()->body(); }
  engine::Collider& BusCollider() { return *Vehicle()->gameObject().GetComponent<engine::Collider>(); }
  engine::Material& Paint() { return handler->currentBusController->busBody->material(); }
  int& Coins() { return game::SaveData::Instance->UserCoins; }
  std::string Objective() { return handler->ObjectiveTxt->text; }
  std::string Instruction() { return handler->InstructionText->text; }

  testing_support::TestEngine te;
  game::GameHandler* handler = nullptr;
};

}  // namespace activity_test
