/*
 * Binds the lane's data members to string names in the registry; it adds no operations, since a
 * lane is plain data.
 */
#include "packages/traffic/TrafficLane.h"

#include "engine/core/Registry.h"

namespace traffic {

void TrafficLane::Register(engine::Registry& registry) {
  registry.Add<TrafficLane>("TrafficLane")
      .Field("points", &TrafficLane::points)
      .Field("next", &TrafficLane::next)
      .Field("speed", &TrafficLane::speed)
      .Field("junction", &TrafficLane::junction)
      .Field("yields", &TrafficLane::yields);
}

}  // namespace traffic
