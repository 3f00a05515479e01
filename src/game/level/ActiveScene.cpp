#include "game/level/ActiveScene.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

void ActiveScene::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (scene) scene->SetActive(true);
  // The traffic density (kTrafficDensity) would be set here; the region has no moving traffic.
}

void ActiveScene::Register(engine::Registry& registry) {
  registry.Add<ActiveScene>("ActiveScene").Field("scene", &ActiveScene::scene);
}

}  // namespace game
