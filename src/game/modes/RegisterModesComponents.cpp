#include "game/modes/RegisterModesComponents.h"

#include "engine/core/Registry.h"
#include "game/modes/CourtesyModeLevels.h"
#include "game/modes/CreateLine.h"
#include "game/modes/CreateRoute.h"
#include "game/modes/GiveDirection.h"
#include "game/modes/LineRendererArrow.h"
#include "game/modes/MiniMapManager.h"
#include "game/modes/MiniMapView.h"
#include "game/modes/RankingSystem.h"

namespace game {

void RegisterModesComponents(engine::Registry& registry) {
  RankingSystem::Register(registry);
  MiniMapManager::Register(registry);
  MiniMapView::Register(registry);
  CreateLine::Register(registry);
  CreateRoute::Register(registry);
  LineRendererArrow::Register(registry);
  GiveDirection::Register(registry);
  CourtesyModeLevels::Register(registry);
}

}  // namespace game
