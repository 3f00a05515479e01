/*
 * Gathers a route's points at Awake and, from a coroutine, hands them to the level's ResetPoints.
 * Drawing the line is separate and waits for a call to CreatePath.
 */
#include "game/modes/CreateLine.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/core/LevelLink.h"
#include "game/modes/ResetPoints.h"

namespace game {

void CreateLine::Awake() {
  if (Path.empty()) DetectChild();
  StartCoroutine(RegisterPoints());
}

engine::Routine CreateLine::RegisterPoints() {
  // Both the lookup and the walk over Path come after the wait, so points added meanwhile are
  // still handed over.
  co_await engine::WaitForSeconds(kRegisterDelay);
  ResetPoints* reset = LevelLink::Find<ResetPoints>(world());
  if (reset == nullptr) co_return;
  for (const auto& point : Path)
    if (point) reset->AddResetPoint(point);
}

void CreateLine::CreatePath() {
  if (!line) return;
  std::vector<glm::vec3> points;
  for (const auto& point : Path)
    if (point) points.push_back(point->transform().position());
  line->SetPositions(points);
}

// Path is not cleared first, so on a filled Path the children are added after its entries.
void CreateLine::DetectChild() {
  for (engine::Transform* child : transform().children()) Path.emplace_back(&child->gameObject());
}

void CreateLine::Register(engine::Registry& registry) {
  registry.Add<CreateLine>("CreateLine")
      .Field("Path", &CreateLine::Path)
      .Field("line", &CreateLine::line)
      .Op("CreatePath", &CreateLine::CreatePath)
      .Op("DetectChild", &CreateLine::DetectChild);
}

}  // namespace game
