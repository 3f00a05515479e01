/*
 * Passes the registry to each cutscene component in turn, and each adds its own name, fields and
 * operations. No state is kept here.
 */
#include "game/world/cutscenes/RegisterCutscenesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/cutscenes/AIrportLandingCutScene.h"
#include "game/world/cutscenes/AireplaneCamere.h"
#include "game/world/cutscenes/AirportTakeOffCutScene.h"
#include "game/world/cutscenes/AnimalCrossingCutScene.h"
#include "game/world/cutscenes/DriverStartingCutScene.h"
#include "game/world/cutscenes/HotelCutScene.h"
#include "game/world/cutscenes/KidsCutSceneEnd.h"
#include "game/world/cutscenes/SchoolCrossingCutScene.h"
#include "game/world/cutscenes/SkipSystem.h"
#include "game/world/cutscenes/StoneCutScene.h"

namespace game {

// After the passengers: the crossings refer to their walkers.
void RegisterCutscenesComponents(engine::Registry& registry) {
  // A new cutscene component needs its own line in this list, as nothing here finds components by
  // itself. The call has to stay after the passengers' registration, since the crossings hold
  // references to their walkers.
  DriverStartingCutScene::Register(registry);
  SkipSystem::Register(registry);
  AnimalCrossingCutScene::Register(registry);
  SchoolCrossingCutScene::Register(registry);
  KidsCutSceneEnd::Register(registry);
  HotelCutScene::Register(registry);
  AIrportLandingCutScene::Register(registry);
  AirportTakeOffCutScene::Register(registry);
  AireplaneCamere::Register(registry);
  StoneCutScene::Register(registry);
}

}  // namespace game
