#pragma once
// A small scene made in code for the script tests: a yard with a meter that counts frames and
// takes values, a shed that can be switched off, and a component to call operations on.
//
//   Yard                 Gauge (count, speed, label, offset, target, stops; Add, Rename)
//     Meter              Gauge
//     Shed
//       Lamp
//   Office
//   Panel
//     Go                 Button: adds 1 to Yard/Meter's count
//     Locked             Button, not interactable
//   Zone   (20, 0, 0)    BoxCollider trigger 4 m, centre 1 m up; Visits
//   Bus    (0, 1, 0)     BoxCollider on a kinematic Rigidbody
//   Marker (5, 0, 5)     no collider
//   Wall   (0, 0, 9)     BoxCollider, not a trigger

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace script_test {

struct Gauge : engine::Component {
  int count = 0;
  int frames = 0;  // Update calls
  float speed = 0.0f;
  std::string label;
  glm::vec3 offset{0.0f};
  engine::Ref<engine::GameObject> target;
  std::vector<engine::Ref<engine::GameObject>> stops;

  void Update() override { ++frames; }
  void Add(int amount) { count += amount; }
  void Rename(std::string text, bool loud) { label = loud ? text + "!" : text; }
};

// Counts what enters its object's trigger.
struct Visits : engine::Component {
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

// Registers Gauge, Visits and the scenes "Yard" and "Depot" (an empty one) with `engine`.
void AddYard(engine::Engine& engine);

}  // namespace script_test
