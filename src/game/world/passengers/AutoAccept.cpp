#include "game/world/passengers/AutoAccept.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/world/passengers/StopCabinActions.h"

namespace game {

void AutoAccept::OnEnable() { pending_ = StartCoroutine(AcceptLater()); }

// A list the player has closed already is not accepted a second time behind their back: the
// doors would close again later on their own.
void AutoAccept::OnDisable() {
  if (pending_ != 0) StopCoroutine(pending_);
  pending_ = 0;
}

engine::Routine AutoAccept::AcceptLater() {
  co_await engine::WaitForSeconds(kAcceptDelay);
  pending_ = 0;
  AutoAcceptList();
}

void AutoAccept::AutoAcceptList() {
  if (StopCabinActions* cabin = LevelLink::Find<StopCabinActions>(world())) cabin->ClosePassengerList();
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void AutoAccept::Register(engine::Registry& registry) {
  registry.Add<AutoAccept>("AutoAccept").Op("AutoAcceptList", &AutoAccept::AutoAcceptList);
}

}  // namespace game
