#pragma once
// The record of one career station (or of one mission level): where the bus starts, the roads and
// passengers that come alive when the level starts here, the departure marker and the arrival bay.
// It lives on the station's own object so that its scene references bind like any component's.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class StationsData : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  ObjectRef Station;                   // the station group; for a mission, the whole mission level
  int id = 0;                          // station id, as on the career map
  std::string stationName;             // the name the job board is filled by ("DUBAI", "Sharjah", ...)
  ObjectRef startPoint;                // its world position and rotation are the bus's start pose
  ObjectRef pathStartPoint;            // route-building data; no operation reads it
  ObjectList Paths;                    // switched on when the level starts here
  ObjectList Passegers;                // waiting passengers, each with a PassengerAI
  std::vector<bool> needPathCreation;  // route-building data; no operation reads it
  ObjectRef StartPoint;                // the departure marker
  ObjectRef DestinationPoint;          // the arrival bay, shown once this station is the chosen destination
  bool createPath = false;             // route-building data; no operation reads it
  ObjectList activityOn;               // switched on after a mission's activity
  ObjectList activityOff;              // switched off after a mission's activity
  std::string t;                       // the mission's title
  int reward = 0;                      // coins a mission's double reward pays again; 0 for a station

  static void Register(engine::Registry& registry);
};

}  // namespace game
