#include "game/level/CelebrationPoint.h"

#include "engine/physics/Collider.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

}  // namespace

void CelebrationPoint::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) StartCelebration();
}

void CelebrationPoint::StartCelebration() { StartCoroutine(Celebrate()); }

engine::Routine CelebrationPoint::Celebrate() {
  Show(celeb1);
  co_await engine::WaitForSeconds(kStep);
  Show(celeb2);
  co_await engine::WaitForSeconds(kStep);
  Show(celeb3);
  co_await engine::WaitForSeconds(kStep);
  Show(celeb4);
}

}  // namespace game
