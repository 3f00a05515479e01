// GameplayCarrerMode: filling the career job board for the departure station.

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/Routes.h"
#include "game/level/StationsData.h"
#include "game/world/passengers/TakeJob.h"

namespace game {

namespace {

constexpr int kKeepId = -1;  // the row keeps the destination id the scene gave it

// Both texts are copied to labels as they stand, so distance carries its own unit and takes no
// part in any sum.
struct BoardRow {
  std::string_view destination;
  std::string_view distance;
  int id;  // destination station, or kKeepId
};

// The destinations on offer from each departure, rows 0 to 6 of the board, by the departure's
// stationName. The rows naming towns outside the region keep the scene's destination.
struct Board {
  // The key has to equal stationName letter for letter, case included: "ABU DHABI" is in capitals
  // while "Sharjah" is not.
  std::string_view departure;
  BoardRow rows[GameplayCarrerMode::kDestinationRows];
};

// List all seven rows for a new departure. A shorter list still compiles, but the rows left out
// get empty texts and id 0, which is a station index and not kKeepId.
constexpr Board kBoards[] = {
    {"DUBAI",
     {{"London", "139 KM", 3},
      {"Miami", "44 KM", 2},
      {"Madrid", "30 KM", 1},
      {"Leeds", "120 KM", 2},
      {"Paris", "123 KM", 3},
      {"Bradford", "69 KM", 2},
      {"Carlisle", "139 KM", 1}}},
    {"ABU DHABI",
     {{"Dubai", "139 KM", 0},
      {"Ajman", "200 KM", 3},
      {"Sharjah", "198 KM", 2},
      {"Al Khoor", "254 KM", kKeepId},
      {"Fujariah", "254 KM", kKeepId},
      {"Quwain", "213 KM", kKeepId},
      {"Dubai", "139 KM", kKeepId}}},
    {"Sharjah",
     {{"Dubai", "30 KM", 0},
      {"Ajman", "19 KM", 3},
      {"Abu Dhabi", "198 KM", 1},
      {"Al Khoor", "80 KM", kKeepId},
      {"Fujariah", "113 KM", kKeepId},
      {"Quwain", "32 KM", kKeepId},
      {"Dubai", "30 KM", kKeepId}}},
    {"Ajman",
     {{"Dubai", "30 KM", 0},
      {"Sharjah", "19 KM", 2},
      {"Abu Dhabi", "198 KM", 1},
      {"Al Khoor", "80 KM", kKeepId},
      {"Fujariah", "113 KM", kKeepId},
      {"Quwain", "32 KM", kKeepId},
      {"Dubai", "30 KM", kKeepId}}},
};

// The result points into the constant table, so it stays valid; a name the table lacks gives
// nullptr.
const Board* BoardOf(const std::string& departure) {
  for (const Board& board : kBoards)
    if (board.departure == departure) return &board;
  return nullptr;
}

void SetText(const Routes::TextRef& label, std::string_view text) {
  if (label) label->text = std::string(text);
}

// The job behind a row's button; a row whose button has none takes no job fields.
TakeJob* JobOf(const Routes& row) { return row.TakeJob ? row.TakeJob->GetComponent<TakeJob>() : nullptr; }

}  // namespace

// Works on the sat1 that SaveData::Instance holds at the call; unlike Active, it does not load the
// record first.
void GameplayCarrerMode::CreateRoute() {
  StationsData* departure = StationAt(SaveData::Instance->sat1);
  if (departure == nullptr) {
    // The flag is shared with Active, so whichever of the two first misses the station logs it and
    // the other stays silent.
    WarnOnce(warnedNoDeparture_, "career level: no station " + std::to_string(SaveData::Instance->sat1) +
                                     " in GameplayCarrerMode.Station; the job board is not filled");
    return;
  }
  // A short board is reported but still filled. The size counts empty slots too, so a board of
  // seven with a gap raises no warning.
  if (route.size() < static_cast<size_t>(kDestinationRows))
    WarnOnce(warnedShortBoard_, "career level: the job board has " + std::to_string(route.size()) + " rows, " +
                                    std::to_string(kDestinationRows) + " expected; only those are filled");
  FillDestinations(departure->stationName);
  // This loop covers the whole board: rows past the seventh also get the departure's name and a
  // fare, and keep the destination they had.
  for (const auto& row : route) {
    if (!row) continue;
    SetText(row->station1, departure->stationName);
    FillFare(*row);
  }
}

void GameplayCarrerMode::FillDestinations(const std::string& departure) {
  const Board* board = BoardOf(departure);
  // With no board for this name the rows keep their destinations, distances and ids, while
  // CreateRoute goes on to fill in the fares.
  if (board == nullptr) return;
  for (size_t i = 0; i < route.size() && i < static_cast<size_t>(kDestinationRows); ++i) {
    Routes* row = route[i].Get();
    // An empty slot still uses up its offer, because offers go by position: from "ABU DHABI" with
    // slot 1 empty, Ajman is dropped and slot 2 still shows Sharjah.
    if (row == nullptr) continue;
    const BoardRow& offer = board->rows[i];
    SetText(row->station2, offer.destination);
    SetText(row->distance, offer.distance);
    // Writing kKeepId through would replace the scene's id with -1, which StationAt turns into no
    // station. Row 3 of "Sharjah", Al Khoor, therefore changes its texts but not its job.
    if (TakeJob* job = JobOf(*row); job != nullptr && offer.id != kKeepId) job->id = offer.id;
  }
}

// The limit is exclusive, so the count runs from 24 to 30 and the fare from 24 * 45 = 1080 to 30 *
// 45 = 1350. Every call draws afresh, so filling the board again changes the offers.
void GameplayCarrerMode::FillFare(Routes& row) {
  const int passengers = engine().random().Range(kMinPassengers, kPassengerLimit);
  const int fare = passengers * kFarePerPassenger;
  SetText(row.PassengerCount, std::to_string(passengers));
  SetText(row.price, std::to_string(fare));
  SetText(row.companyName, SaveData::Instance->CompanyName);
  // The job gets the same number as the price label, so the two must be set from one draw.
  if (TakeJob* job = JobOf(row)) job->reward = fare;
}

}  // namespace game
