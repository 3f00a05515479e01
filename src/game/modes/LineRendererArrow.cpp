/*
 * Keeps a two-point line stretched between this object, or its hook, and a target. startDrawing
 * sets the target and turns on the redraw that Update performs each time; ChangeTarget swaps the
 * target without touching that switch.
 */
#include "game/modes/LineRendererArrow.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

void LineRendererArrow::Awake() { line_ = gameObject().GetComponent<engine::LineRenderer>(); }

void LineRendererArrow::ShowLine() {
  if (line_) line_->SetEnabled(true);
}

void LineRendererArrow::startDrawing(engine::Ref<engine::GameObject> to) {
  ChangeTarget(std::move(to));
  isToDraw = true;
  ShowLine();
}

void LineRendererArrow::ChangeTarget(engine::Ref<engine::GameObject> toChangeTo) {
  objectToPick = std::move(toChangeTo);
  // A snapshot taken at the change; Update reads the target's live position instead, so the line
  // follows a moving target.
  if (objectToPick) toPoint = objectToPick->transform().position();
  ShowLine();
}

// Only the redraw stops: the line stays enabled with its last two points.
void LineRendererArrow::stopDrawing() { isToDraw = false; }

void LineRendererArrow::Update() {
  if (!isToDraw || !objectToPick || !line_) return;
  const glm::vec3 from = hook ? hook->transform().position() : transform().position();
  line_->SetPositions({from, objectToPick->transform().position()});
}

void LineRendererArrow::Register(engine::Registry& registry) {
  using C = LineRendererArrow;
  registry.Add<C>("LineRendererArrow")
      .Field("hook", &C::hook)
      .Field("objectToPick", &C::objectToPick)
      .Field("isToDraw", &C::isToDraw)
      .Op("stopDrawing", &C::stopDrawing);
}

}  // namespace game
