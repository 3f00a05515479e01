/*
 * Names a list of stop objects by their slot and registers the operation that does it.
 */
#include "game/world/passengers/GenerateBusStop.h"

#include <string>

#include "engine/core/Registry.h"

namespace game {

void GenerateBusStop::Generate() {
  // With three slots and the middle one empty, the names given are BusStop3 and BusStop5.
  for (size_t i = 0; i < pos.size(); ++i)
    if (pos[i]) pos[i]->SetName("BusStop" + std::to_string(static_cast<int>(i) + kFirstNumber));
}

void GenerateBusStop::Register(engine::Registry& registry) {
  registry.Add<GenerateBusStop>("GenerateBusStop")
      .Field("pos", &GenerateBusStop::pos)
      .Field("busStop", &GenerateBusStop::busStop)
      .Op("Generate", &GenerateBusStop::Generate);
}

}  // namespace game
