/*
 * Switches on up to four objects in turn when a collider tagged "Player" enters, or when the
 * registered operation is called. Both ways lead through StartCelebration into the Celebrate
 * coroutine.
 */
#include "game/level/CelebrationPoint.h"

#include "engine/core/Registry.h"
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

// The effects come on at about 0, 0.2, 0.4 and 0.6 s; an empty reference is skipped, but its wait
// still passes.
engine::Routine CelebrationPoint::Celebrate() {
  Show(celeb1);
  co_await engine::WaitForSeconds(kStep);
  Show(celeb2);
  co_await engine::WaitForSeconds(kStep);
  Show(celeb3);
  co_await engine::WaitForSeconds(kStep);
  Show(celeb4);
}

void CelebrationPoint::Register(engine::Registry& registry) {
  registry.Add<CelebrationPoint>("CelebrationPoint")
      .Field("celeb1", &CelebrationPoint::celeb1)
      .Field("celeb2", &CelebrationPoint::celeb2)
      .Field("celeb3", &CelebrationPoint::celeb3)
      .Field("celeb4", &CelebrationPoint::celeb4)
      .Op("StartCelebration", &CelebrationPoint::StartCelebration);
}

}  // namespace game
