/*
 * Passes the player's entry into a trigger to the shared tutorial panel, either moving it on or
 * hiding the current hints; without a panel nothing happens.
 */
#include "game/tutorial/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/tutorial/TutorailPanel.h"

namespace game {

void TutorialStep::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  TutorailPanel* tutorial = TutorailPanel::Instance.Get();
  if (tutorial == nullptr) return;
  if (step) {
    tutorial->UpdateStep();
    return;
  }
  // The step counter is left alone here, so the next advancing volume goes on from the same step.
  if (tutorial->InstuctionPopUp) tutorial->InstuctionPopUp->SetActive(false);
  const auto current = static_cast<size_t>(tutorial->currentStep);
  if (current < tutorial->Indicators.size() && tutorial->Indicators[current])
    tutorial->Indicators[current]->SetActive(false);
}

void TutorialStep::Register(engine::Registry& registry) {
  registry.Add<TutorialStep>("TutorialStep").Field("step", &TutorialStep::step).Field("close", &TutorialStep::close);
}

}  // namespace game
