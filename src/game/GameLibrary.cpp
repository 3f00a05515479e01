#include "game/GameLibrary.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Registry.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ads/RegisterAdsComponents.h"
#include "game/art/ChestSprites.h"
#include "game/art/FaceSprites.h"
#include "game/art/GarageBuses.h"
#include "game/art/KitMeshes.h"
#include "game/art/KitTextures.h"
#include "game/art/ModeSprites.h"
#include "game/bus/BusDoorAnimation.h"
#include "game/bus/OptionWheelAnimation.h"
#include "game/bus/RegisterBusComponents.h"
#include "game/bus/TyreChangeAnimations.h"
#include "game/core/RegisterCoreComponents.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/AttentionPulseAnimation.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/RegisterFrontendComponents.h"
#include "game/garage/RegisterGarageComponents.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/modes/RaceAnimations.h"
#include "game/modes/RegisterModesComponents.h"
#include "game/tutorial/RegisterTutorialComponents.h"
#include "game/world/activities/OrderBurstAnimation.h"
#include "game/world/activities/RegisterActivitiesComponents.h"
#include "game/world/activities/WashGateAnimation.h"
#include "game/world/cutscenes/HotelDoorAnimation.h"
#include "game/world/cutscenes/RegisterCutscenesComponents.h"
#include "game/world/passengers/PassengerAnimations.h"
#include "game/world/passengers/RegisterPassengersComponents.h"
#include "game/world/props/RegisterPropsComponents.h"
#include "game/world/roadrules/RegisterRoadRulesComponents.h"
#include "game/world/roadrules/RoadRulesAnimations.h"
#include "packages/ads_sdk/RegisterAdsSdkComponents.h"
#include "packages/daily_reward/RegisterDailyRewardComponents.h"
#include "packages/fader/RegisterFaderComponents.h"
#include "packages/rope/RegisterRopeComponents.h"
#include "packages/traffic/RegisterTrafficComponents.h"
#include "packages/vehicle/RegisterVehicleComponents.h"

namespace game {

// Each subsystem lists its own components (each registers itself next to its class). Types that
// other components refer to come first, so that the references name them: the level refers to the
// bus, the passengers and the road rules, the activities to the passengers.
void RegisterGameComponents(engine::Registry& registry) {
  vehicle::RegisterVehicleComponents(registry);
  traffic::RegisterTrafficComponents(registry);
  ads::RegisterAdsSdkComponents(registry);
  fader::RegisterFaderComponents(registry);
  daily_reward::RegisterDailyRewardComponents(registry);
  rope::RegisterRopeComponents(registry);
  RegisterCoreComponents(registry);
  RegisterAdsComponents(registry);
  RegisterBusComponents(registry);
  RegisterModesComponents(registry);
  RegisterPassengersComponents(registry);
  RegisterRoadRulesComponents(registry);
  RegisterPropsComponents(registry);
  RegisterLevelComponents(registry);
  RegisterActivitiesComponents(registry);
  RegisterCutscenesComponents(registry);
  RegisterFrontendComponents(registry);
  RegisterGarageComponents(registry);
  RegisterTutorialComponents(registry);
}

void StartGame(engine::Engine& engine) {
  SaveData::Instance = std::make_unique<SaveData>();
  SaveLoadManager::Use(engine.data(), engine.log());
  // The sound switch of the settings is kept between runs (MainMenuManager writes it).
  engine.audio().SetMasterVolume(engine.prefs().GetInt(MainMenuManager::kMasterVolumeKey, 1) != 0 ? 1.0f : 0.0f);
  // The game's own animator controllers, there before the first scene names them.
  BusDoorAnimation::AddTo(engine.assets().animations());
  PassengerAnimations::AddTo(engine.assets().animations());
  AttentionPulseAnimation::AddTo(engine.assets().animations());
  OptionWheelAnimation::AddTo(engine.assets().animations());
  art::RegisterFaceSprites(engine.assets());
  art::RegisterChestSprites(engine.assets());
  art::RegisterModeSprites(engine.assets());
  TyreChangeAnimations::AddTo(engine.assets().animations());
  OrderBurstAnimation::AddTo(engine.assets().animations());
  WashGateAnimation::AddTo(engine.assets().animations());
  HotelDoorAnimation::AddTo(engine.assets().animations());
  RoadRulesAnimations::AddTo(engine.assets().animations());
  RaceAnimations::AddTo(engine.assets().animations());
  // Scenes name the kit's meshes (buses, cars, people, trees, buildings); they are built in code.
  art::RegisterKitMeshes(engine.assets());
  art::RegisterKitTextures(engine.assets());
  art::RegisterGarageArt(engine.assets());
}

void StopGame(engine::Engine& engine) { SaveLoadManager::Release(engine.data()); }

}  // namespace game
