/*
 * Reacts to colliders tagged "Player" by activating an object and setting the traffic density.
 */
#include "game/level/ActiveScene.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "packages/traffic/TrafficSystem.h"

namespace game {

void ActiveScene::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (scene) scene->SetActive(true);
  // Traffic is set even when no scene object is assigned, and skipped when no traffic system
  // exists.
  if (auto* traffic = traffic::TrafficSystem::Instance.Get()) traffic->SetDensity(kTrafficDensity);
}

void ActiveScene::Register(engine::Registry& registry) {
  registry.Add<ActiveScene>("ActiveScene").Field("scene", &ActiveScene::scene);
}

}  // namespace game
