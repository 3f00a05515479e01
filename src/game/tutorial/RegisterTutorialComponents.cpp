/*
 * Hands the one registry to four tutorial components in turn, and each adds its own type and scene
 * fields to it.
 */
#include "game/tutorial/RegisterTutorialComponents.h"

#include "game/tutorial/TutorailColider.h"
#include "game/tutorial/TutorailPanel.h"
#include "game/tutorial/TutorialModeRecord.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

void RegisterTutorialComponents(engine::Registry& registry) {
  TutorailPanel::Register(registry);
  TutorialStep::Register(registry);
  TutorailColider::Register(registry);
  TutorialModeRecord::Register(registry);
}

}  // namespace game
