// Frame cost of the mobile crane: the rope alone (its soft body and the joint that carries the
// hook) against an empty world, and the whole crane (controller, rope, hook and a rock's trigger)
// while a control is held, so the boom moves every physics step. Each iteration is one frame of
// 1/60 s of game time (physics at 0.02 s, so a physics step in most frames).

#include <benchmark/benchmark.h>

#include "BenchConfig.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameLibrary.h"
#include "game/world/activities/CranePickable.h"
#include "game/world/activities/MobileCraneController.h"
#include "packages/rope/RopeSimulation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Yard {
  engine::Engine e{QuietConfig()};
  engine::GameObject* crane = nullptr;
  game::MobileCraneController* controller = nullptr;

  Yard(bool withRope, bool withCrane) {
    game::StartGame(e);
    engine::World& w = e.world();
    engine::GameObject& ground = w.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().size = {100, 1, 100};
    crane = &w.CreateObject("Crane");
    crane->SetActive(false);
    engine::GameObject& tip = w.CreateObject("Tip", &crane->transform());
    tip.transform().SetPosition({8, 9, 0});
    if (withCrane) {
      controller = &crane->AddComponent<game::MobileCraneController>();
      controller->body = &w.CreateObject("Body", &crane->transform());
      controller->arm1 = &w.CreateObject("Boom", &controller->body->transform());
      controller->arm1->transform().SetLocalEulerAngles({0, 0, 30});
      controller->arm2 = &w.CreateObject("Section2", &controller->arm1->transform());
      controller->arm3 = &w.CreateObject("Section3", &controller->arm2->transform());
      controller->arm4 = &w.CreateObject("Section4", &controller->arm3->transform());
      tip.transform().SetParent(&controller->arm4->transform(), true);
      engine::GameObject& rock = w.CreateObject("Rock");
      rock.transform().SetPosition({8, 0.5f, 4});
      auto& box = rock.AddComponent<engine::BoxCollider>();
      box.isTrigger = true;
      rock.AddComponent<game::CranePickable>().tagOfClaw = "craneHook";
    }
    if (withRope) {
      engine::GameObject& hook = w.CreateObject("Hook", &crane->transform());
      hook.SetTag("craneHook");
      auto& body = hook.AddComponent<engine::Rigidbody>();
      body.mass = 40.0f;
      body.drag = 0.6f;
      hook.AddComponent<engine::BoxCollider>().size = {0.5f, 1.0f, 0.45f};
      if (controller != nullptr) controller->hook = &hook;
      auto& rope = crane->AddComponent<rope::RopeSimulation>();
      rope.top = &tip;
      rope.load = &body;
      rope.ropeLength = 4.0f;
    }
    crane->SetActive(true);
    e.RunFrames(30, kFrame);
    if (controller != nullptr) {
      controller->Inititate();
      controller->startOperating(1);  // the superstructure turns on and on: no limit stops it
    }
  }
  ~Yard() { game::StopGame(e); }
};

void Run(benchmark::State& state, bool withRope, bool withCrane) {
  Yard yard(withRope, withCrane);
  for (auto _ : state) yard.e.RunFrames(1, kFrame);
  state.counters["physics_ms"] = yard.e.physics().lastStepMilliseconds();
}

void BM_EmptyYardFrame(benchmark::State& state) { Run(state, false, false); }
void BM_RopeFrame(benchmark::State& state) { Run(state, true, false); }
void BM_CraneTurningFrame(benchmark::State& state) { Run(state, true, true); }

}  // namespace

BENCHMARK(BM_EmptyYardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CraneTurningFrame)->Unit(benchmark::kMicrosecond);
