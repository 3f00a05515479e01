#pragma once
// A straight line from a hook to a target, redrawn every frame while drawing is on: the crane's
// pointer at the object to pick up. Stopping leaves the line where it was, still shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class Registry;
}

namespace game {

class LineRendererArrow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hook;
  engine::Ref<engine::GameObject> objectToPick;
  bool isToDraw = false;

  void Awake() override;
  void Update() override;
  void startDrawing(engine::Ref<engine::GameObject> to);
  void ChangeTarget(engine::Ref<engine::GameObject> toChangeTo);
  void stopDrawing();

  const glm::vec3& targetPoint() const { return toPoint; }

  static void Register(engine::Registry& registry);

 private:
  void ShowLine();
  glm::vec3 toPoint{0.0f};
  engine::Ref<engine::LineRenderer> line_;
};

}  // namespace game
