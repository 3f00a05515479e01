#include "game/frontend/CoinMovement.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// The diagonal of the coin model's box at the coin's own scale of 1. Measured as drawn, the box
// shrinks with the coin, and the coin would stop at the square root of the counter's size
// instead of reaching it.
float CoinMovement::RenderedDiagonal() const {
  const auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
  if (renderer == nullptr || !renderer->mesh || renderer->mesh->positions.empty()) return 0.0f;
  glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const glm::vec3& p : renderer->mesh->positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const glm::vec3 own = transform().lossyScale();
  const glm::vec3 model = renderer->transform().lossyScale();
  const glm::vec3 relative(own.x != 0.0f ? model.x / own.x : 0.0f, own.y != 0.0f ? model.y / own.y : 0.0f,
                           own.z != 0.0f ? model.z / own.z : 0.0f);
  return glm::length((high - low) * relative);
}

void CoinMovement::Update() {
  if (!uiObject) return;
  const engine::Camera* camera = engine::Camera::Main(world());
  if (camera == nullptr) return;
  const float dt = time().deltaTime();
  // The point under the counter at the coin's own distance from the camera.
  const engine::Rect screen = uiObject->ScreenRect();
  const glm::vec2 centre(screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f);
  const engine::Ray ray = camera->ScreenPointToRay(centre);
  const float distance = glm::length(transform().position() - ray.origin);
  const glm::vec3 target = ray.GetPoint(distance);
  transform().SetPosition(engine::math::MoveTowards(transform().position(), target, speed * dt));

  const engine::Rect rect = uiObject->rect();
  const float diagonal = RenderedDiagonal();
  const float ratio = diagonal > 0.0f ? std::max(rect.width, rect.height) / diagonal : 1.0f;
  targetScale = glm::vec3(1.0f) * std::min(ratio, 1.0f);
  const glm::vec3 scale = transform().localScale();
  transform().SetLocalScale(scale + (targetScale - scale) * std::clamp(speed * dt, 0.0f, 1.0f));
}

void CoinMovement::Register(engine::Registry& registry) {
  registry.Add<CoinMovement>("CoinMovement")
      .Field("uiObject", &CoinMovement::uiObject)
      .Field("speed", &CoinMovement::speed)
      .Field("targetScale", &CoinMovement::targetScale);
}

}  // namespace game
