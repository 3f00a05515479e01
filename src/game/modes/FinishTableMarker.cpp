/*
 * Polls the ranking on every update and shows the highlight whose row matches the player's
 * finishing place.
 */
#include "game/modes/FinishTableMarker.h"

#include "engine/core/Registry.h"
#include "game/modes/RankingSystem.h"

namespace game {

void FinishTableMarker::Update() {
  const RankingSystem* ranking = RankingSystem::Instance.Get();
  const int player = ranking != nullptr ? static_cast<int>(ranking->racers.size()) - 1 : -1;
  // With four racers the player is index 3. Place 1 lights highlights[0]; without a ranking the
  // place is 0, which matches no row.
  const int place = ranking != nullptr ? ranking->CompletionOrder(player) : 0;
  for (size_t i = 0; i < highlights.size(); ++i) {
    const bool shown = place == static_cast<int>(i) + 1;
    if (highlights[i] && highlights[i]->activeSelf() != shown) highlights[i]->SetActive(shown);
  }
}

void FinishTableMarker::Register(engine::Registry& registry) {
  registry.Add<FinishTableMarker>("FinishTableMarker").Field("highlights", &FinishTableMarker::highlights);
}

}  // namespace game
