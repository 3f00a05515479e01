/*
 * Hands one registry to the Register function of each level component in turn. The classes
 * describe their own names, fields and operations, so this function decides only which are
 * included and in what order. It keeps no state of its own.
 */
#include "game/level/RegisterLevelComponents.h"

#include "engine/core/Registry.h"
#include "game/level/ActivaityCompleted.h"
#include "game/level/ActiveScene.h"
#include "game/level/AlertTrigger.h"
#include "game/level/BusResetSystem.h"
#include "game/level/CabinKeys.h"
#include "game/level/CelebrationPoint.h"
#include "game/level/Dashboard.h"
#include "game/level/DeactiveItself.h"
#include "game/level/DeactiveScene.h"
#include "game/level/FuelEndWatch.h"
#include "game/level/GameHandler.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/LeveCompleteTrigger.h"
#include "game/level/LevelFailCountDown.h"
#include "game/level/LevelStartingScript.h"
#include "game/level/ObjectivePanel.h"
#include "game/level/ResetPosition.h"
#include "game/level/RouteCaption.h"
#include "game/level/Routes.h"
#include "game/level/SceneActivator.h"
#include "game/level/StationsData.h"
#include "game/level/autoReset.h"

namespace game {

// The career records before the career script, whose lists name them as their element types.
void RegisterLevelComponents(engine::Registry& registry) {
  BusResetSystem::Register(registry);
  auto handler = GameHandler::Register(registry);
  // RegisterCabin carries on from what GameHandler::Register returned, so it cannot move above
  // that call.
  GameHandler::RegisterCabin(handler);
  CabinKeys::Register(registry);
  // RegisterCareerLevelComponents makes this call and the next three in the same order; a change
  // to that order belongs in both places.
  StationsData::Register(registry);
  Routes::Register(registry);
  GameplayCarrerMode::Register(registry);
  DeactiveItself::Register(registry);
  // This call and the six after it cover the same seven components as
  // RegisterLevelStartComponents, which writes their field lists out itself.
  LevelStartingScript::Register(registry);
  LeveCompleteTrigger::Register(registry);
  CelebrationPoint::Register(registry);
  AlertTrigger::Register(registry);
  ObjectivePanel::Register(registry);
  ActivaityCompleted::Register(registry);
  LevelFailCountDown::Register(registry);
  Dashboard::Register(registry);
  FuelEndWatch::Register(registry);
  autoReset::Register(registry);
  ResetPosition::Register(registry);
  SceneActivator::Register(registry);
  ActiveScene::Register(registry);
  DeactiveScene::Register(registry);
  RouteCaption::Register(registry);
}

}  // namespace game
