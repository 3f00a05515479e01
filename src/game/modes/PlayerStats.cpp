/*
 * A coroutine started in Start opens the gate GameStarted, and from then on Update copies the
 * player's rank into the text every frame, returning early whenever something it needs is absent.
 */
#include "game/modes/PlayerStats.h"

#include <string>

#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/modes/RaceLevel.h"
#include "game/modes/RankingSystem.h"

namespace game {

void PlayerStats::Start() { StartCoroutine(WaitForStart()); }

engine::Routine PlayerStats::WaitForStart() {
  co_await engine::WaitForSeconds(kStartSeconds);
  GameStarted = true;
}

void PlayerStats::Update() {
  if (!GameStarted || !pos) return;
  const RaceLevel* level = LevelLink::Find<RaceLevel>(world());
  if (level != nullptr && level->LoadingScreenShown()) return;
  const RankingSystem* ranking = RankingSystem::Instance.Get();
  // Before the player's bus has joined the ranking there is no position to show yet.
  if (ranking == nullptr || ranking->racerRanks.size() <= static_cast<size_t>(kPlayerRacer)) return;
  // A rank of 2 shows as "2/4". The total is the constant kRacers, not the number of entries in
  // the ranking.
  pos->text = std::to_string(ranking->racerRanks[kPlayerRacer]) + "/" + std::to_string(kRacers);
}

void PlayerStats::Register(engine::Registry& registry) {
  registry.Add<PlayerStats>("PlayerStats")
      .Field("pos", &PlayerStats::pos)
      .Field("GameStarted", &PlayerStats::GameStarted);
}

}  // namespace game
