#pragma once
// Which career job an autoplay run plays: the departure station picked on the map and the row of
// the job board taken at the level, both chosen by the run's seed.
//
// The mapping: departure = seed % 4, row = (seed / 4) % 7. Seeds 0..27 visit every
// departure/row pair once, and every 28 seeds the pairs repeat. Seed 1 is ABU DHABI's first row,
// the job to DUBAI next door (one of the shortest drives); seed 2 is Sharjah's first row, also to
// DUBAI next door.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

struct CareerPick {
  static constexpr int kDepartures = 4;  // station ids 0 DUBAI, 1 ABU DHABI, 2 Sharjah, 3 Ajman
  static constexpr int kRows = 7;        // rows of the job board

  int departure = 0;
  int row = 0;

  static CareerPick ForSeed(std::uint64_t seed);

  // The station's name in object paths and route keys ("Dubai", "AbuDhabi", "Sharjah", "Ajman");
  // the map's station buttons carry it. Empty outside 0..3.
  static std::string_view StationKey(int station);

  // "departure 1 (AbuDhabi), row 0"
  std::string Describe() const;

  bool operator==(const CareerPick&) const = default;
};

}  // namespace app
