/*
 * Turns a seed into a departure and a job row by plain arithmetic, so the same seed always picks
 * the same job.
 */
#include "app/autoplay/CareerPick.h"

#include <array>

namespace app {

namespace {

constexpr std::array<std::string_view, CareerPick::kDepartures> kStationKeys{"Dubai", "AbuDhabi", "Sharjah", "Ajman"};

}  // namespace

CareerPick CareerPick::ForSeed(std::uint64_t seed) {
  CareerPick pick;
  pick.departure = static_cast<int>(seed % kDepartures);
  // The division drops the part the departure used up: seed 9 gives departure 1 and row 2.
  pick.row = static_cast<int>((seed / kDepartures) % kRows);
  return pick;
}

std::string_view CareerPick::StationKey(int station) {
  if (station < 0 || station >= kDepartures) return {};
  return kStationKeys[static_cast<size_t>(station)];
}

std::string CareerPick::Describe() const {
  return "departure " + std::to_string(departure) + " (" + std::string(StationKey(departure)) + "), row " +
         std::to_string(row);
}

}  // namespace app
