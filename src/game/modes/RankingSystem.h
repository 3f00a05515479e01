#pragma once
// The race's live ranking: every frame each racer's next waypoint along the course is checked,
// and the racers are ordered by waypoints passed, then by how near each is to its own next
// waypoint. The opponents' name tags (world/passengers/RaceStandings.h) and the player's position
// display read the ranks.
//
// A racer that has passed the last waypoint holds its count there (every waypoint passed); racers
// that have all passed it keep the order in which they got there. The finish order itself is what
// the finish line records (the finish table).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/passengers/RaceStandings.h"

namespace engine {
class Registry;
}

namespace vehicle {
class VehicleController;
}

namespace game {

class RankingSystem : public engine::Component, public RaceStandings {
 public:
  // The scene's ranking: the first one that became active (kept while it exists).
  static engine::Ref<RankingSystem> Instance;

  // The scene's computer buses first; the level controller appends the player's bus last, so with
  // three opponents the player is racer 3.
  std::vector<engine::Ref<engine::GameObject>> racers;
  std::vector<engine::Ref<vehicle::VehicleController>> racersAnimal;  // filled by SetStarter
  std::vector<engine::Ref<engine::GameObject>> waypoints;             // the course, in driving order
  float margin = 5.0f;              // metres: a waypoint nearer than this counts as passed
  std::vector<int> racerRanks;      // per racer, 1 = leading
  std::vector<int> racerWaypoints;  // per racer: waypoints passed, the index of its next one
  bool GameStarted = false;         // the ranking runs
  bool showGizmoz = true;           // the editor's drawing of the course
  // The player's name plate and position objects of the scene; the ranking never writes them.
  engine::Ref<engine::GameObject> playersNamePlate, NumberingStat, playersNamePlateText, playerPos;

  // Sizes the tables for the racers listed now, takes their vehicles and starts the ranking.
  void SetStarter();

  void OnEnable() override;
  void Update() override;

  bool RankingStarted() const override { return GameStarted; }
  // Racer `no`'s rank, or 0 for a racer the ranking does not hold.
  int RacerRank(int no) const override;
  // The order in which racer `no` passed the last waypoint (1 first), 0 while it has not.
  int CompletionOrder(int no) const;

  static void Register(engine::Registry& registry);

 private:
  // Each racer passes at most its next waypoint; false (nothing changes) when a racer is missing.
  bool AdvanceWaypoints();
  // Metres from racer `i` to its next waypoint; 0 once every waypoint is passed.
  float DistanceToNext(size_t i) const;
  void Rank();

  // Per racer, the order in which it passed the last waypoint (0 while still racing).
  std::vector<int> completedAs_;
  int completed_ = 0;
};

}  // namespace game
