#pragma once
// A small crane yard built in code: a stand-in level that records what the crane and the rock
// fall ask of it (CraneLevel), a crane with its parts as plain objects (each with a renderer, so
// the highlight shows), a hook with a body hanging from a rope, and rocks with trigger boxes.
// Frames run game time; physics steps every 0.02 s.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameLibrary.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/CraneLevel.h"
#include "game/world/activities/CranePickable.h"
#include "game/world/activities/MobileCraneController.h"
#include "packages/rope/RopeSimulation.h"
#include "support/TestEngine.h"

namespace crane_test {

class StandInCraneLevel : public engine::Component, public game::CraneLevel {
 public:
  std::map<game::CraneScreen, bool> shown;
  std::string objective;
  bool armed = false;
  bool busHeld = true;
  engine::GameObject* crane = nullptr;

  bool Shown(game::CraneScreen s) const {
    auto it = shown.find(s);
    return it != shown.end() && it->second;
  }
  void ShowCraneScreen(game::CraneScreen screen, bool on) override { shown[screen] = on; }
  void SetObjective(std::string text) override { objective = std::move(text); }
  void SetCraneArmed(bool on) override { armed = on; }
  bool craneArmed() const override { return armed; }
  engine::GameObject* craneObject() const override { return crane; }
  void SetBusHeld(bool held) override { busHeld = held; }
};

struct CraneYard {
  static constexpr float kFrame = 1.0f / 60.0f;
  testing_support::TestEngine te;
  StandInCraneLevel* level = nullptr;
  engine::GameObject* craneObject = nullptr;
  game::MobileCraneController* crane = nullptr;
  std::shared_ptr<engine::Material> partMaterial = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> highlight = std::make_shared<engine::Material>();

  CraneYard() {
    game::StartGame(*te);
    engine::World& w = te->world();
    engine::GameObject& levelObject = w.CreateObject("Level");
    level = &levelObject.AddComponent<StandInCraneLevel>();
    game::LevelLink::Attach(levelObject);
    craneObject = &w.CreateObject("Crane");
    craneObject->SetActive(false);
    level->crane = craneObject;
    crane = &craneObject->AddComponent<game::MobileCraneController>();
    crane->materialToBeChangeWith = highlight;
    crane->body = &Part("Body", craneObject);
    crane->arm1 = &Part("Boom", crane->body.Get());
    crane->arm1->transform().SetLocalEulerAngles({0, 0, 10});
    crane->arm2 = &Part("Section2", crane->arm1.Get(), {5, 0, 0});
    crane->arm3 = &Part("Section3", crane->arm2.Get(), {1, 0, 0});
    crane->arm4 = &Part("Section4", crane->arm3.Get(), {1, 0, 0});
    crane->feet1 = &Part("Foot1", craneObject, {0, 0.3f, 1});
    crane->feet2 = &Part("Foot2", craneObject, {0, 0.3f, -1});
    crane->arm4AddForceValue = 0.05f;
    craneObject->SetActive(true);
    te.Frames(1);
  }
  ~CraneYard() { game::StopGame(*te); }
  CraneYard(const CraneYard&) = delete;
  CraneYard& operator=(const CraneYard&) = delete;

  engine::World& world() { return te->world(); }
  engine::GameObject& Part(const std::string& name, engine::GameObject* parent, glm::vec3 at = glm::vec3(0.0f)) {
    engine::GameObject& part = world().CreateObject(name, &parent->transform());
    part.transform().SetLocalPosition(at);
    part.AddComponent<engine::MeshRenderer>().SetSharedMaterial(partMaterial);
    return part;
  }
  const std::shared_ptr<engine::Material>& MaterialOf(const engine::Ref<engine::GameObject>& part) {
    return part->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  }
  void RunFor(double seconds) { te->RunSeconds(seconds, kFrame); }
  // Runs exactly `steps` physics steps of 0.02 s (a frame of 0.02 s runs one).
  void Steps(int steps) { te->RunFrames(steps, 0.02f); }

  // A hook hanging from a rope below `tip`, tagged as the crane's claw and held by the crane.
  engine::GameObject& HangHook(const glm::vec3& tip, float length) {
    engine::GameObject& tipObject = world().CreateObject("Tip");
    tipObject.transform().SetPosition(tip);
    engine::GameObject& hook = world().CreateObject("Hook", &craneObject->transform());
    hook.SetTag("craneHook");
    auto& body = hook.AddComponent<engine::Rigidbody>();
    body.mass = 30.0f;
    hook.AddComponent<engine::BoxCollider>().size = {0.5f, 0.6f, 0.5f};
    crane->hook = &hook;
    engine::GameObject& ropeObject = world().CreateObject("Rope");
    ropeObject.SetActive(false);
    auto& rope = ropeObject.AddComponent<rope::RopeSimulation>();
    rope.top = &tipObject;
    rope.load = &body;
    rope.ropeLength = length;
    ropeObject.SetActive(true);
    return hook;
  }
  // A rock lying with its trigger box at `at`, picked by the claw, dropped on "RockDump".
  game::CranePickable& Rock(const std::string& name, const glm::vec3& at) {
    engine::GameObject& rock = world().CreateObject(name);
    rock.transform().SetPosition(at);
    auto& box = rock.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {1.2f, 1.0f, 1.2f};
    auto& pickable = rock.AddComponent<game::CranePickable>();
    pickable.tagOfClaw = "craneHook";
    pickable.tagOfDestination = "RockDump";
    return pickable;
  }
};

}  // namespace crane_test
