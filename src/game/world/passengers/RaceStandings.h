#pragma once
// The live ranking of a race as the opponents' name tags read it. The scene's ranking provides it.

namespace game {

class RaceStandings {
 public:
  virtual ~RaceStandings() = default;
  // The ranking runs (the race has been set up).
  virtual bool RankingStarted() const = 0;
  // Position of racer `no` in the race, 1 = leading.
  virtual int RacerRank(int no) const = 0;
};

}  // namespace game
