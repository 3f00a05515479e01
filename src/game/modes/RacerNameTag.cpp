/*
 * Projects a point above the target through the main camera on each LateUpdate, moves the tag's
 * own rectangle there and switches its Plate child to match. The camera, canvas and rectangle are
 * fetched anew each time, so no pointer to them is kept between frames.
 */
#include "game/modes/RacerNameTag.h"

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RacerNameTag::LateUpdate() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
  const engine::Camera* camera = engine::Camera::Main(world());
  engine::Transform* plateAt = transform().Find("Plate");
  engine::GameObject* plate = plateAt != nullptr ? &plateAt->gameObject() : nullptr;
  bool shown = false;
  if (rect != nullptr && canvas != nullptr && camera != nullptr && target && target->activeInHierarchy()) {
    const glm::vec3 head = target->transform().position() + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(head);
    // Both bounds are strict: at the default 120, a depth of exactly 120 hides the plate. For
    // pixel x 960, scale 2 and width 100, the tag's x becomes 960 / 2 - 50 = 430.
    shown = screen.z > 0.0f && screen.z < maxDistance;
    // The tag is anchored at the canvas's bottom-left corner, so screen pixels over the canvas's
    // scale are its place; its bottom edge's middle sits over the bus.
    if (shown)
      rect->anchoredPosition =
          glm::vec2(screen.x, screen.y) / canvas->scaleFactor() - glm::vec2(rect->sizeDelta.x / 2, 0);
  }
  // A missing camera, canvas, rectangle or target leaves shown false, which hides the plate;
  // SetActive runs only on a change.
  if (plate != nullptr && plate->activeSelf() != shown) plate->SetActive(shown);
}

void RacerNameTag::Register(engine::Registry& registry) {
  registry.Add<RacerNameTag>("RacerNameTag")
      .Field("target", &RacerNameTag::target)
      .Field("height", &RacerNameTag::height)
      .Field("maxDistance", &RacerNameTag::maxDistance);
}

}  // namespace game
