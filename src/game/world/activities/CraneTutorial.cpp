/*
 * Leads the player through the crane controls as a chain of one-shot steps. Update watches the arm
 * positions, the boom angle and the turn flags; a step that is met selects the next button,
 * redraws the button row and clears its own flag so it cannot fire again. The arm limits on the
 * crane controller are kept short at first and widened after the second turn, so the last section
 * can only then reach its goal.
 */
#include "game/world/activities/CraneTutorial.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/world/activities/MobileCraneController.h"

namespace game {

engine::Ref<CraneTutorial> CraneTutorial::cranetutorial;

namespace {

void Show(const CraneTutorial::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Hands and look-alikes may be fewer than the buttons; a missing one yields a lasting empty
// reference, which Show skips.
const CraneTutorial::ObjectRef& At(const std::vector<CraneTutorial::ObjectRef>& list, size_t i) {
  static const CraneTutorial::ObjectRef none;
  return i < list.size() ? list[i] : none;
}

}  // namespace

void CraneTutorial::Start() {
  cranetutorial = this;
  RefreshButtons();
  if (craneController) {
    // The limit equals the 6.5 that Update waits for, so the second section completes its step at
    // full allowed reach.
    craneController->arm2ForwardLimit = 6.5f;
    craneController->arm3ForwardLimit = 2.3f;
    craneController->arm4ForwardLimit = 2.2f;
  }
}

void CraneTutorial::RefreshButtons() {
  for (size_t i = 0; i < CraneUiButtons.size(); ++i) {
    // With SelectedButtonNu 1 and four buttons, button 1 and its hand show, while 0, 2 and 3 show
    // look-alikes. A number outside the list leaves none live.
    const bool live = static_cast<int>(i) == SelectedButtonNu;
    Show(At(CraneUIHands, i), live);
    Show(At(CraneUiButtonsDummy, i), !live);
    Show(CraneUiButtons[i], live);
    if (CraneUiButtons[i])
      if (auto* button = CraneUiButtons[i]->GetComponent<engine::Button>()) button->interactable = live;
  }
}

void CraneTutorial::Update() {
  if (!isTutorial) return;
  const float arm1Angle = craneController ? craneController->boomAngle() : 0.0f;
  const auto localX = [](const ObjectRef& part) { return part ? part->transform().localPosition().x : 0.0f; };
  // The branches are exclusive, so at most one step is taken per frame; a flag set meanwhile waits
  // for a later one.
  if (localX(Crane_TeleSkop_arm2) >= 6.5f && Crane_TeleSkop_arm2btn_bool) {
    SelectedButtonNu = 1;
    RefreshButtons();
    Crane_TeleSkop_arm2btn_bool = false;
    Crane_TeleSkop_arm1btn_bool = true;
  } else if (Crane_TeleSkop_arm1 && arm1Angle < 6.0f && Crane_TeleSkop_arm1btn_bool) {
    SelectedButtonNu = 2;
    RefreshButtons();
    Crane_TeleSkop_arm2btn_bool = false;
    Crane_TeleSkop_arm1btn_bool = false;
  } else if (CraneMainBody_btnbool) {
    SelectedButtonNu = 3;
    RefreshButtons();
    CraneMainBody_btnbool = false;
    // Stops the turning drive, since the button that was held has just been replaced.
    if (craneController) craneController->bodyTorqueValue = 0.0f;
  } else if (CraneMainBody_btnboolRight) {
    SelectedButtonNu = 0;
    RefreshButtons();
    CraneMainBody_btnboolRight = false;
    if (craneController) {
      craneController->bodyTorqueValue = 0.0f;
      // Opens the reach for the final step: the fourth section may now go from 2.2 to the 3.3
      // tested below.
      craneController->arm2ForwardLimit = 7.3f;
      craneController->arm3ForwardLimit = 3.0f;
      craneController->arm4ForwardLimit = 3.3f;
    }
    Crane_TeleSkop_arm4btn_bool = true;
  } else if (localX(Crane_TeleSkop_arm4) >= 3.3f && Crane_TeleSkop_arm4btn_bool) {
    SelectedButtonNu = 2;
    RefreshButtons();
    Crane_TeleSkop_arm4btn_bool = false;
  } else if (LevelCompleteBool) {
    Show(CraneUI, false);
    if (craneController) craneController->bodyTorqueValue = 0.0f;
    // Ends the checks for good unless the flag is set again from outside.
    isTutorial = false;
  }
}

void CraneTutorial::Register(engine::Registry& registry) {
  using C = CraneTutorial;
  registry.Add<C>("CraneTutorial")
      .Field("CraneUiButtons", &C::CraneUiButtons)
      .Field("CraneUiButtonsDummy", &C::CraneUiButtonsDummy)
      .Field("CraneUIHands", &C::CraneUIHands)
      .Field("CraneMainBody", &C::CraneMainBody)
      .Field("Crane_TeleSkop_arm1", &C::Crane_TeleSkop_arm1)
      .Field("Crane_TeleSkop_arm2", &C::Crane_TeleSkop_arm2)
      .Field("Crane_TeleSkop_arm4", &C::Crane_TeleSkop_arm4)
      .Field("SelectedButtonNu", &C::SelectedButtonNu)
      .Field("Crane_TeleSkop_arm2btn_bool", &C::Crane_TeleSkop_arm2btn_bool)
      .Field("Crane_TeleSkop_arm1btn_bool", &C::Crane_TeleSkop_arm1btn_bool)
      .Field("Crane_TeleSkop_arm4btn_bool", &C::Crane_TeleSkop_arm4btn_bool)
      .Field("CraneMainBody_btnbool", &C::CraneMainBody_btnbool)
      .Field("CraneMainBody_btnboolRight", &C::CraneMainBody_btnboolRight)
      .Field("LevelCompleteBool", &C::LevelCompleteBool)
      .Field("isTutorial", &C::isTutorial)
      .Field("craneController", &C::craneController)
      .Field("CraneUI", &C::CraneUI)
      .Op("RefreshButtons", &C::RefreshButtons);
}

}  // namespace game
