/*
 * Gathers the registration of the mode and race components into one call, handing the same
 * registry to each class's own static Register.
 */
#include "game/modes/RegisterModesComponents.h"

#include "engine/core/Registry.h"
#include "game/modes/CourtesyModeLevels.h"
#include "game/modes/CourtesyModeManager.h"
#include "game/modes/CreateLine.h"
#include "game/modes/CreateRoute.h"
#include "game/modes/FinishTableMarker.h"
#include "game/modes/GiveDirection.h"
#include "game/modes/LevelSelectionManager.h"
#include "game/modes/LineRendererArrow.h"
#include "game/modes/MiniMapManager.h"
#include "game/modes/MiniMapView.h"
#include "game/modes/ModeSelectionManager.h"
#include "game/modes/PlayerStats.h"
#include "game/modes/RaceEnd.h"
#include "game/modes/RaceModeSlectionPanel.h"
#include "game/modes/RaceModeStartingScript.h"
#include "game/modes/RaceStartSound.h"
#include "game/modes/RacerNameTag.h"
#include "game/modes/RankingSystem.h"

namespace game {

// Names, fields and operations stay with the classes, as in RankingSystem::Register, so a change
// to a component's fields does not touch this list. A new component here needs its include above
// and a call below, or a scene file naming it has no entry to match. For the same reason this must
// run before such a scene is loaded.
void RegisterModesComponents(engine::Registry& registry) {
  RankingSystem::Register(registry);
  RaceModeStartingScript::Register(registry);
  RaceStartSound::Register(registry);
  RaceEnd::Register(registry);
  PlayerStats::Register(registry);
  RacerNameTag::Register(registry);
  FinishTableMarker::Register(registry);
  MiniMapManager::Register(registry);
  MiniMapView::Register(registry);
  CreateLine::Register(registry);
  CreateRoute::Register(registry);
  LineRendererArrow::Register(registry);
  GiveDirection::Register(registry);
  CourtesyModeManager::Register(registry);
  ModeSelectionManager::Register(registry);
  LevelSelectionManager::Register(registry);
  RaceModeSlectionPanel::Register(registry);
  CourtesyModeLevels::Register(registry);
}

}  // namespace game
