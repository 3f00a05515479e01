#include "game/world/passengers/TakeJob.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/world/passengers/CareerJobs.h"
#include "game/world/passengers/StopScreens.h"

namespace game {

void TakeJob::OnEnable() {
  if (CareerJobs* jobs = LevelLink::Find<CareerJobs>(world())) jobs->CreateRoute();
}

void TakeJob::Start() {
  if (button)
    button->onClick.AddListener([self = engine::Ref<TakeJob>(this)] {
      if (self) self->ButtonClicked();
    });
}

void TakeJob::ButtonClicked() {
  // The record is loaded before the destination goes in: a load overwrites every field the file
  // holds, and a destination set just before it would be lost.
  SaveLoadManager::LoadGame();
  SaveData::Instance->sat2 = id;
  // The route key is the departure name followed by the destination's; an id past the names adds
  // nothing, so the key matches no route and no instruction shows.
  if (id >= 0 && static_cast<size_t>(id) < StationNames.size())
    SaveData::Instance->currentPath += StationNames[static_cast<size_t>(id)];
  SaveLoadManager::SaveGame();
  SaveLoadManager::LoadGame();

  CareerJobs* jobs = LevelLink::Find<CareerJobs>(world());
  if (jobs != nullptr) {
    jobs->ActiveInstruction();
    if (engine::GameObject* destination = jobs->DestinationPoint(id)) destination->SetActive(true);
  }
  StopScreens* screens = LevelLink::Find<StopScreens>(world());
  if (screens != nullptr) {
    screens->ShowStopScreen(StopScreen::RoutePanel, false);
    screens->ShowStopScreen(StopScreen::GameplayPanel, true);
    screens->ShowStopScreen(StopScreen::WheelInput, true);
  }
  SaveData::Instance->routeReward = reward;
  SaveLoadManager::SaveGame();
  if (screens != nullptr) screens->ShowStopScreen(StopScreen::FirstStartEnginePanel, true);
}

void TakeJob::Register(engine::Registry& registry) {
  registry.Add<TakeJob>("TakeJob")
      .Field("button", &TakeJob::button)
      .Field("id", &TakeJob::id)
      .Field("StationNames", &TakeJob::StationNames)
      .Field("reward", &TakeJob::reward)
      .Op("ButtonClicked", &TakeJob::ButtonClicked);
}

}  // namespace game
