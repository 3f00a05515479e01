// GameHandler: what the showroom asks of the level (garage/ShowroomLevel.h).

#include "engine/core/World.h"
#include "game/bus/myController.h"
#include "game/level/GameHandler.h"
#include "game/level/LevelStartingScript.h"

namespace game {

void GameHandler::ShowLoadingPanel(bool shown) {
  if (LoadingScrenPanel) LoadingScrenPanel->SetActive(shown);
}

// The index is checked before any bus is hidden, so a bad index or an empty slot returns null and
// leaves the current bus as it was.
engine::GameObject* GameHandler::MakeCurrentBus(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Buses.size() || !Buses[static_cast<size_t>(index)]) return nullptr;
  // Hides the chosen bus too, so picking the current one again switches it off and on.
  for (const auto& bus : Buses)
    if (bus) bus->SetActive(false);
  currentBus = Buses[static_cast<size_t>(index)];
  currentBus->SetActive(true);
  // Refreshed together with currentBus, or it would still point at the old bus's controller.
  currentBusController = currentBus->GetComponent<myController>();
  // Finds that cached the old bus look again.
  world().MarkChanged();
  return currentBus.Get();
}

// Reads the first Jungle level whatever mode is being played. On false neither output has been
// written.
bool GameHandler::FirstLevelStart(glm::vec3& position, glm::quat& rotation) const {
  if (JungleLevels.empty() || !JungleLevels.front()) return false;
  const auto* script = JungleLevels.front()->GetComponent<LevelStartingScript>();
  if (script == nullptr || !script->LevelStartPoint) return false;
  position = script->LevelStartPoint->transform().position();
  rotation = script->LevelStartPoint->transform().rotation();
  return true;
}

}  // namespace game
