/*
 * Turns racer positions into ranks in two passes per update: AdvanceWaypoints moves the per-racer
 * counters, then Rank sorts on them. Either SetStarter sizes the tables and sets the running flag,
 * or the scene supplies both; until then Update returns early. The tables are parallel, index i
 * meaning racers[i] in each, so the order of the racer list must not change during a race.
 */
#include "game/modes/RankingSystem.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

engine::Ref<RankingSystem> RankingSystem::Instance;

void RankingSystem::OnEnable() {
  if (!Instance) Instance = this;
}

void RankingSystem::SetStarter() {
  racerRanks.assign(racers.size(), 0);
  racerWaypoints.assign(racers.size(), 0);
  completedAs_.assign(racers.size(), 0);
  // Cleared along with completedAs_, so the first racer to pass the last waypoint gets 1 again.
  completed_ = 0;
  for (const auto& racer : racers)
    racersAnimal.emplace_back(racer ? racer->GetComponent<vehicle::VehicleController>() : nullptr);
  GameStarted = true;
}

void RankingSystem::Update() {
  if (!GameStarted) return;
  // A racer joined after the tables were sized (or the scene set them short): nothing to rank by.
  if (racerWaypoints.size() != racers.size() || racerRanks.size() != racers.size()) return;
  // completedAs_ is not a registered field, so it can be shorter than the tables when those come
  // from the scene; growing it keeps the old values and adds zeros.
  completedAs_.resize(racers.size(), 0);
  if (!AdvanceWaypoints()) return;
  Rank();
}

bool RankingSystem::AdvanceWaypoints() {
  // A racer gone from the scene halts the whole ranking; the ranks keep their last values.
  for (const auto& racer : racers)
    if (!racer) return false;
  const int count = static_cast<int>(waypoints.size());
  for (size_t i = 0; i < racers.size(); ++i) {
    int& next = racerWaypoints[i];
    if (next < 0) next = 0;
    if (next >= count) continue;  // past the last waypoint: the count holds
    const auto& point = waypoints[static_cast<size_t>(next)];
    if (!point) continue;
    // Strictly nearer, by 3D distance: exactly 5 m at the default margin does not count.
    if (glm::distance(racers[i]->transform().position(), point->transform().position()) < margin) {
      ++next;
      // With 10 waypoints, the step from 9 to 10 earns the next completion number. Two racers
      // arriving in the same update are numbered in list order.
      if (next == count) completedAs_[i] = ++completed_;
    }
  }
  return true;
}

float RankingSystem::DistanceToNext(size_t i) const {
  const int next = racerWaypoints[i];
  if (next >= static_cast<int>(waypoints.size())) return 0.0f;
  const auto& point = waypoints[static_cast<size_t>(std::max(next, 0))];
  // Racers on the same count share this waypoint, so they all tie here and list order decides
  // between them.
  if (!point) return std::numeric_limits<float>::max();
  return glm::distance(racers[i]->transform().position(), point->transform().position());
}

// The order vector lists racer indices from first place to last, and the final loop inverts it
// into a rank per racer. Waypoints passed of 3, 5, 5 with distances 10, 20, 8 give the order 2, 1,
// 0 and the ranks 3, 2, 1.
void RankingSystem::Rank() {
  const size_t n = racers.size();
  std::vector<float> distance(n);
  for (size_t i = 0; i < n; ++i) distance[i] = DistanceToNext(i);
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Stable, so racers equal on every key keep their list order from frame to frame.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (racerWaypoints[a] != racerWaypoints[b]) return racerWaypoints[a] > racerWaypoints[b];
    // Racers still short of the last waypoint both hold 0 here, which leaves the choice to
    // distance.
    if (completedAs_[a] != completedAs_[b]) return completedAs_[a] < completedAs_[b];
    return distance[a] < distance[b];
  });
  for (size_t j = 0; j < n; ++j) racerRanks[order[j]] = static_cast<int>(j) + 1;
}

int RankingSystem::RacerRank(int no) const {
  // Also covers a negative number and tables that are still empty before SetStarter.
  if (no < 0 || static_cast<size_t>(no) >= racerRanks.size()) return 0;
  return racerRanks[static_cast<size_t>(no)];
}

int RankingSystem::CompletionOrder(int no) const {
  if (no < 0 || static_cast<size_t>(no) >= completedAs_.size()) return 0;
  return completedAs_[static_cast<size_t>(no)];
}

void RankingSystem::Register(engine::Registry& registry) {
  registry.Add<RankingSystem>("RankingSystem")
      .Field("racers", &RankingSystem::racers)
      .Field("racersAnimal", &RankingSystem::racersAnimal)
      .Field("waypoints", &RankingSystem::waypoints)
      .Field("margin", &RankingSystem::margin)
      .Field("racerRanks", &RankingSystem::racerRanks)
      .Field("racerWaypoints", &RankingSystem::racerWaypoints)
      .Field("GameStarted", &RankingSystem::GameStarted)
      .Field("showGizmoz", &RankingSystem::showGizmoz)
      .Field("playersNamePlate", &RankingSystem::playersNamePlate)
      .Field("NumberingStat", &RankingSystem::NumberingStat)
      .Field("playersNamePlateText", &RankingSystem::playersNamePlateText)
      .Field("playerPos", &RankingSystem::playerPos)
      .Op("SetStarter", &RankingSystem::SetStarter);
}

}  // namespace game
