/*
 * Binds the station record's fifteen fields to their scene names and adds no behaviour.
 */
#include "game/level/StationsData.h"

#include "engine/core/Registry.h"

namespace game {

void StationsData::Register(engine::Registry& registry) {
  using C = StationsData;
  // startPoint and StartPoint below differ only in case but are separate fields, the bus's start
  // pose and the departure marker, so the case of these strings matters.
  registry.Add<C>("StationsData")
      .Field("Station", &C::Station)
      .Field("id", &C::id)
      .Field("stationName", &C::stationName)
      .Field("startPoint", &C::startPoint)
      .Field("pathStartPoint", &C::pathStartPoint)
      .Field("Paths", &C::Paths)
      .Field("Passegers", &C::Passegers)
      .Field("needPathCreation", &C::needPathCreation)
      .Field("StartPoint", &C::StartPoint)
      .Field("DestinationPoint", &C::DestinationPoint)
      .Field("createPath", &C::createPath)
      .Field("activityOn", &C::activityOn)
      .Field("activityOff", &C::activityOff)
      .Field("t", &C::t)
      .Field("reward", &C::reward);
}

}  // namespace game
