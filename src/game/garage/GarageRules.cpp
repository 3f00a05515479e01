/*
 * Works out garage numbers and ownership from the save record passed in, keeping no state of its
 * own; only AddMissingRecords changes that record.
 */
#include "game/garage/GarageRules.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/core/SaveData.h"

namespace game {

BusDataS GarageRules::NewRecord(int index, engine::Random& random) {
  const float n = static_cast<float>(index + 1);
  BusDataS bus;
  bus.engine = random.Range(0.1f, 0.2f) * n;
  bus.brakes = random.Range(0.1f, 0.2f) * n;
  bus.accerlation = random.Range(0.1f, 0.2f) * n;
  bus.handling = random.Range(0.1f, 0.2f) * n;
  return bus;
}

int GarageRules::AddMissingRecords(SaveData& record, int catalogueSize, engine::Random& random) {
  int added = 0;
  // The loop starts at the current record count, so a save with 3 records and a catalogue of 5
  // gains indices 3 and 4, and a longer save is never shortened.
  for (int i = static_cast<int>(record.busDatas.size()); i < catalogueSize; ++i, ++added)
    record.busDatas.push_back(NewRecord(i, random));
  return added;
}

float GarageRules::Raised(float rating) { return std::min(rating + kUpgradeStep, kRatingCap); }

bool GarageRules::Owns(const SaveData& record, int bus) {
  return bus >= 0 && static_cast<size_t>(bus) < record.busDatas.size() &&
         record.busDatas[static_cast<size_t>(bus)].unlocked;
}

int GarageRules::DrivableBus(const SaveData& record, int busCount) {
  if (busCount <= 0) return -1;
  if (record.currentBus >= 0 && record.currentBus < busCount && Owns(record, record.currentBus))
    return record.currentBus;
  for (int i = 0; i < busCount; ++i)
    if (Owns(record, i)) return i;
  // Bus 0 is returned even when its record is not unlocked; -1 means there are no buses at all.
  return 0;
}

float GarageRules::DriveFactor(float rating, float perRating) {
  // With perRating 0.1, rating 1.5 gives 1.15, while rating 3 is clamped to 2 and gives 1.2.
  return 1.0f + perRating * std::clamp(rating, 0.0f, kRatingCap);
}

}  // namespace game
