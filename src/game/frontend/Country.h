#pragma once
// One region of the career map: its station buttons (the index is the station id, the same as in
// the career level's station list), the station names that start the route keys, and the
// presentation data of the region. Filled in the scene.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class Registry;
}

namespace game {

class Station;

class Country : public engine::Component {
 public:
  std::string Name;                                   // region name
  std::vector<engine::Ref<engine::Button>> stations;  // station id -> its button on the map panel
  std::vector<std::string> StationNames;              // station id -> name, the first half of a route key
  int unlockedStations = 0;                           // presentation only
  engine::Ref<engine::Image> Map;                     // the region picture; presentation only
  bool locked = false;                                // presentation only
  int stationPrice = 0;                               // coins; presentation only
  std::vector<engine::Ref<Station>> stationsData;     // per-station display records

  static void Register(engine::Registry& registry);
};

}  // namespace game
