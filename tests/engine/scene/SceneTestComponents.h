#pragma once
// Small components for the scene loader's tests and fuzz target, registered under Test* names next
// to the game's own (the Test* fixtures of content/ name them). No test framework here, so the fuzz
// target can use them too.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/scene/ActionList.h"

namespace scene_test {

// Value fields and operations.
struct TestDoor : engine::Component {
  float speed = 1.0f;
  int count = 0;
  bool open = false;
  std::string label;
  glm::vec3 offset{0.0f};
  std::vector<int> codes;
  void Open(int times) {
    count += times;
    open = true;
  }
  void Close() { open = false; }
};

// References of every kind; Awake notes what it found, to show they are set before any callback.
struct TestLinker : engine::Component {
  engine::Ref<engine::GameObject> target;
  engine::Ref<TestDoor> door;
  std::vector<engine::Ref<engine::GameObject>> stops;
  std::vector<engine::Ref<TestDoor>> doors;
  bool awoken = false;
  std::string awakeTargetName;
  bool awakeTargetActive = false;
  std::string awakeDoorLabel;
  size_t awakeDoorCount = 0;
  void Awake() override {
    awoken = true;
    if (auto* t = target.Get()) {
      awakeTargetName = t->name();
      awakeTargetActive = t->activeInHierarchy();
    }
    if (auto* d = door.Get()) awakeDoorLabel = d->label;
    for (const auto& d : doors) awakeDoorCount += d ? 1 : 0;
  }
};

// A button-like component with a wired action list.
struct TestButton : engine::Component {
  engine::ActionList onClick;
};

// Leaves a line in the log when awoken: a failed build must never wake anything.
struct TestProbe : engine::Component {
  void Awake() override { engine().log().Info("TestProbe awake: " + gameObject().Path()); }
};

inline void RegisterTestTypes(engine::Registry& registry) {
  registry.Add<TestDoor>("TestDoor")
      .Field("speed", &TestDoor::speed)
      .Field("count", &TestDoor::count)
      .Field("open", &TestDoor::open)
      .Field("label", &TestDoor::label)
      .Field("offset", &TestDoor::offset)
      .Field("codes", &TestDoor::codes)
      .Op("Open", &TestDoor::Open)
      .Op("Close", &TestDoor::Close);
  registry.Add<TestLinker>("TestLinker")
      .Field("target", &TestLinker::target)
      .Field("door", &TestLinker::door)
      .Field("stops", &TestLinker::stops)
      .Field("doors", &TestLinker::doors);
  registry.Add<TestButton>("TestButton").Field("onClick", &TestButton::onClick);
  registry.Add<TestProbe>("TestProbe");
}

}  // namespace scene_test
