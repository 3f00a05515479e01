// ScriptContext: a race's live order on the timeline (the `ranking` verb), read from the race's
// ranking: each racer by the name on its name tag, the player's own bus as "you".

#include <cmath>
#include <string>

#include "app/script/ScriptContext.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/modes/RankingSystem.h"
#include "game/world/passengers/AiStats.h"
#include "packages/vehicle/VehicleController.h"

namespace app {

namespace {

std::string RacerName(engine::World& world, const engine::GameObject& racer) {
  if (const auto* tag = racer.GetComponent<game::AiStats>())
    if (tag->name && !tag->name->text.empty()) return tag->name->text;
  const auto* own = racer.GetComponent<vehicle::VehicleController>();
  if (own != nullptr && own == vehicle::VehicleController::ActivePlayer(world)) return "you";
  return racer.name();
}

}  // namespace

std::string ScriptContext::RankingLine(std::string_view path, std::string& line) const {
  const engine::GameObject* object = FindObject(path);
  const auto* ranking = object != nullptr ? object->GetComponent<game::RankingSystem>() : nullptr;
  if (ranking == nullptr) return "no RankingSystem at path '" + std::string(path) + "'";
  line = "ranking at " + std::to_string(static_cast<long>(std::floor(GameSeconds() + 1e-6))) + " s:";
  if (!ranking->GameStarted || ranking->racerRanks.size() != ranking->racers.size()) return line += " not started", "";
  const size_t n = ranking->racers.size();
  for (size_t position = 1; position <= n; ++position)
    for (size_t i = 0; i < n; ++i) {
      if (ranking->racerRanks[i] != static_cast<int>(position)) continue;
      const auto& racer = ranking->racers[i];
      line += (position > 1 ? ", " : " ") + std::to_string(position) + " " +
              (racer ? RacerName(engine_.world(), *racer) : std::string("(gone)"));
    }
  return "";
}

ScriptOutcome ScriptContext::Ranking(std::string_view path, double every) {
  std::string line;
  if (std::string error = RankingLine(path, line); !error.empty()) return ScriptOutcome::Fail(error);
  Print(line);
  if (every > 0.0) rankingWatches_.push_back({std::string(path), every, GameSeconds() + every});
  return ScriptOutcome::Ok();
}

void ScriptContext::PrintRankings() {
  for (RankingWatch& watch : rankingWatches_) {
    if (GameSeconds() + 1e-9 < watch.next) continue;
    watch.next += watch.every;
    std::string line;
    // A scene load may take the ranking away; the watch then waits for the next one.
    if (RankingLine(watch.path, line).empty()) Print(line);
  }
}

}  // namespace app
