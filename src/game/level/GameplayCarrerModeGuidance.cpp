// GameplayCarrerMode: the minimap's route guidance for the job taken (or the mission played), from
// the bus to the destination's arrival bay.

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/SaveData.h"
#include "game/level/GameHandler.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/modes/MiniMapManager.h"

namespace game {

void GameplayCarrerMode::GuideTo(const ObjectRef& bay) {
  if (!miniMapManager || !bay) return;
  auto* guidance = miniMapManager->GetComponent<MiniMapManager>();
  if (guidance == nullptr) return;
  if (GameHandler* handler = Handler()) guidance->player = handler->currentBus;
  // The dock, where the bus stands with its doors at the kerb, rather than the bay's trigger.
  engine::Transform* dock = bay->transform().Find("DockPose");
  guidance->busstation = dock != nullptr ? ObjectRef(&dock->gameObject()) : bay;
  guidance->destinations.clear();
  // The spoken directions of this route only: other routes' prompts stand on the same roads.
  const auto name = [this](int id) {
    return id >= 0 && static_cast<size_t>(id) < stationNames.size() ? stationNames[static_cast<size_t>(id)] : "";
  };
  // A mission has no career route of its own: every route's prompts stay quiet.
  const std::string key =
      MissionMode ? std::string() : name(SaveData::Instance->sat1) + "-" + name(SaveData::Instance->sat2);
  // Only this route's: a route guided to before (the saved job, as the level starts) goes quiet,
  // or the bus would hear its turns too, twice where the two routes share a junction.
  if (engine::GameObject* directions = world().FindByPath("Directions"))
    for (engine::Transform* route : directions->transform().children())
      route->gameObject().SetActive(route->gameObject().name() == key);
}

}  // namespace game
