/*
 * Ties the data fields of one map region to the names the registry knows them by; the class has no
 * behaviour, and code such as CarrerModeManager reads the fields directly.
 */
#include "game/frontend/Country.h"

#include "engine/core/Registry.h"
#include "game/frontend/Station.h"

namespace game {

void Country::Register(engine::Registry& registry) {
  registry.Add<Country>("Country")
      .Field("Name", &Country::Name)
      .Field("stations", &Country::stations)
      .Field("StationNames", &Country::StationNames)
      .Field("unlockedStations", &Country::unlockedStations)
      .Field("Map", &Country::Map)
      .Field("locked", &Country::locked)
      .Field("stationPrice", &Country::stationPrice)
      .Field("stationsData", &Country::stationsData);
}

}  // namespace game
