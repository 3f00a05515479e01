/*
 * Registers the stop line's settings and two operations by name; Close and Open only set `closed`,
 * which TrafficSystem::Drive reads afresh each step.
 */
#include "packages/traffic/TrafficStopLine.h"

#include "engine/core/Registry.h"

namespace traffic {

void TrafficStopLine::Register(engine::Registry& registry) {
  registry.Add<TrafficStopLine>("TrafficStopLine")
      .Field("closed", &TrafficStopLine::closed)
      .Field("radius", &TrafficStopLine::radius)
      .Field("stopGap", &TrafficStopLine::stopGap)
      .Op("Close", &TrafficStopLine::Close)
      .Op("Open", &TrafficStopLine::Open);
}

}  // namespace traffic
