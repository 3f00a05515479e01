#include "game/bus/EnableFlares.h"

#include "engine/math/Math.h"
#include "game/level/GameHandler.h"

namespace game {

void EnableFlares::Update() {
  auto* handler = GameHandler::Instance.Get();
  if (handler == nullptr || !handler->currentBus || !audio) return;
  const float d = glm::distance(transform().position(), handler->currentBus->transform().position());
  audio->volume = engine::math::Clamp(1.0f - d / kSilentDistance, 0.0f, 1.0f);
}

}  // namespace game
