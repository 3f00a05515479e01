#pragma once
// The small level the subsystem tests build in code: the game started on a test engine, a
// stand-in level of the test's own type linked as the scene's level, the game's sound manager,
// and the player's bus when asked (tag "Player", a floating body, a box collider, a running
// vehicle). Zones are called the way the physics calls them; time is game time, run frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLibrary.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace testing_support {

template <class Level>
struct StandInLevelWorld {
  static constexpr float kFrame = 1.0f / 60.0f;

  StandInLevelWorld() {
    game::StartGame(*te);
    engine::GameObject& levelObject = world().CreateObject("Level");
    level = &levelObject.AddComponent<Level>();
    game::LevelLink::Attach(levelObject);
    std::vector<engine::LoadError> errors;
    EXPECT_NE(te->loader().InstantiatePrefab("SoundManager", nullptr, errors), nullptr);
  }
  ~StandInLevelWorld() { game::StopGame(*te); }
  StandInLevelWorld(const StandInLevelWorld&) = delete;
  StandInLevelWorld& operator=(const StandInLevelWorld&) = delete;

  // The player's bus, on the fields below.
  void AddPlayerBus() {
    busObject = &world().CreateObject("Bus");
    busObject->SetTag("Player");
    body = &busObject->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    busCollider = &busObject->AddComponent<engine::BoxCollider>();
    vehicle = &busObject->AddComponent<vehicle::VehicleController>();
    vehicle->engineRunning = true;
  }

  engine::World& world() { return te->world(); }
  engine::GameObject& Make(const std::string& name, bool active = true, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world().CreateObject(name, parent != nullptr ? &parent->transform() : nullptr);
    object.SetActive(active);
    return object;
  }
  // Something else than the player's bus driving in: a car of the ambient traffic.
  engine::BoxCollider& Car() {
    engine::GameObject& car = world().CreateObject("Car");
    car.SetTag("Traffic");
    return car.AddComponent<engine::BoxCollider>();
  }
  void RunFor(double seconds) { te->RunSeconds(seconds, kFrame); }
  double Now() { return te->time().time(); }
  // The clip of the shared effects source: the last one-shot effect.
  std::string LastEffect() {
    const auto& clip = game::SoundManager::Instance->SfxAudioSource->clip;
    return clip ? clip->name : "";
  }

  TestEngine te;
  Level* level = nullptr;
  engine::GameObject* busObject = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::BoxCollider* busCollider = nullptr;
  vehicle::VehicleController* vehicle = nullptr;
};

}  // namespace testing_support
