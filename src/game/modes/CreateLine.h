#pragma once
// The ordered points of a route. Two seconds into the level it hands them to the level's bus
// reset as the places a stuck bus is put back; it can also draw a line through them. A route
// written as child objects (P000, P001, ...) with an empty Path takes its children.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class Registry;
}

namespace game {

class CreateLine : public engine::Component {
 public:
  static constexpr float kRegisterDelay = 2.0f;  // seconds after the level loads

  std::vector<engine::Ref<engine::GameObject>> Path;
  engine::Ref<engine::LineRenderer> line;

  void Awake() override;
  // The line gets one point per Path entry, at its position.
  void CreatePath();
  // Appends every child of this object, in order, to Path.
  void DetectChild();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine RegisterPoints();
};

}  // namespace game
