/*
 * Switches Scene on whenever a collider tagged "Player" enters; nothing here switches it off, and
 * an empty reference is skipped.
 */
#include "game/level/DeactiveScene.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

void DeactiveScene::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (Scene) Scene->SetActive(true);
}

void DeactiveScene::Register(engine::Registry& registry) {
  registry.Add<DeactiveScene>("DeactiveScene").Field("Scene", &DeactiveScene::Scene);
}

}  // namespace game
