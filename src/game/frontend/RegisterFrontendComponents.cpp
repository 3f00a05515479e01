/*
 * Passes one registry to the Register functions of the front-end components, so a single call adds
 * the whole set. Field and operation names stay with the components; what is decided here is which
 * types are added and in what order. A new front-end component joins the set through its include
 * and a call in this function.
 */
#include "game/frontend/RegisterFrontendComponents.h"

#include "engine/core/Registry.h"
#include "game/frontend/BackKey.h"
#include "game/frontend/BackSystem.h"
#include "game/frontend/CarrerModeManager.h"
#include "game/frontend/CoinMovement.h"
#include "game/frontend/CollectCoins.h"
#include "game/frontend/Country.h"
#include "game/frontend/GraphicsOptimizer.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/OnEnablePanel.h"
#include "game/frontend/ProfileManager.h"
#include "game/frontend/SplashScreenManager.h"
#include "game/frontend/Station.h"
#include "game/frontend/dailyRewardtutorial.h"
#include "game/frontend/reward_box_animation.h"

namespace game {

// The career map's station and country records before the map that refers to them.
void RegisterFrontendComponents(engine::Registry& registry) {
  LoadingScreenManager::Register(registry);
  MainMenuManager::Register(registry);
  BackSystem::Register(registry);
  BackKey::Register(registry);
  GraphicsOptimizer::Register(registry);
  OnEnablePanel::Register(registry);
  // These three calls match RegisterCareerMapComponents in types and order, so a change to the
  // map's types concerns both places.
  Station::Register(registry);
  Country::Register(registry);
  CarrerModeManager::Register(registry);
  SplashScreenManager::Register(registry);
  ProfileManager::Register(registry);
  reward_box_animation::Register(registry);
  dailyRewardtutorial::Register(registry);
  CoinMovement::Register(registry);
  CollectCoins::Register(registry);
}

}  // namespace game
