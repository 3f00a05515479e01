/*
 * Requests the train junction sound when a collider tagged Player enters, provided a sound manager
 * exists. No state is kept, so driving in again requests it again.
 */
#include "game/world/roadrules/ActiveTrainArea.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundManager.h"

namespace game {

void ActiveTrainArea::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::TrainJunction);
}

void ActiveTrainArea::Register(engine::Registry& registry) {
  registry.Add<ActiveTrainArea>("ActiveTrainArea").Field("a", &ActiveTrainArea::a);
}

}  // namespace game
