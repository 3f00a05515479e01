#pragma once
// The career and mission set-up of the gameplay scene, on the level controller's object. In the
// career the player has picked a departure station on the career map (the record's sat1): the bus
// starts at that station, its roads open, its waiting passengers join the boarding list, and the
// job board's rows are filled from the station's name. Taking a job appends the destination to
// the record's currentPath; the route key found there picks the route instructions to show. A
// mission level is set up the same way from its own record, with its arrival bay shown at once.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/world/passengers/CareerJobs.h"

namespace engine {
class Registry;
}

namespace game {

class GameHandler;
class Routes;
class StationsData;

class GameplayCarrerMode : public engine::Component, public CareerJobs {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // Seconds (game time) from the first frame to the departure set-up.
  static constexpr double kStartDelay = 0.2;
  // Passengers of a board row: a whole number from kMinPassengers up to, not including, kPassengerLimit.
  static constexpr int kMinPassengers = 24;
  static constexpr int kPassengerLimit = 31;
  static constexpr int kFarePerPassenger = 45;  // coins
  // Rows of the board that carry a destination of their own.
  static constexpr int kDestinationRows = 7;

  std::vector<engine::Ref<StationsData>> Station;  // career stations by station id
  ObjectRef miniMapManager;                        // declared for the scene; not used here
  ObjectList PathInstruction;                      // route instruction objects, indexed by the route key table
  std::vector<engine::Ref<Routes>> route;          // the job board's rows
  std::vector<std::string> stationNames;           // route-key names by station id ("Dubai", "AbuDhabi", ...)
  ObjectList buses;                                // the scene's buses in catalogue order
  bool MissionMode = false;                        // set at creation from the record's mode
  std::vector<engine::Ref<StationsData>> missionModeLevels;  // one per mission
  int missionModeCurrentLevel = 0;                           // the mission being played
  // The intro banner's title; a career level names its departure there ("DUBAI BUS STATION").
  engine::Ref<engine::Text> introTitle;

  // Takes the record's bus and mode, before any start routine of the scene runs.
  void Awake() override;
  // Starts the departure (or mission) set-up, kStartDelay later.
  void Start() override;

  // The career departure: roads, bus pose, passengers and marker of Station[sat1]; its own arrival
  // bay is hidden until a job is taken.
  void Active();
  // The mission: title, roads, bus pose, passengers, marker and arrival bay of the mission's record.
  void ActiveMissionMode();
  // Shows the instruction objects (and, for some routes, an arrival bay) of the record's
  // currentPath; a key the route table does not know shows nothing.
  void ActiveInstruction() override;
  // Fills the board's rows for the departure Station[sat1]: names, distances and destination ids
  // by the departure's name, a random passenger count with its fare, the operator name.
  void CreateRoute() override;
  // The arrival bay of station `station`, or nullptr when there is no such station.
  engine::GameObject* DestinationPoint(int station) override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine StartUp();
  // Station[index] / missionModeLevels[index], or nullptr when out of range or empty.
  StationsData* StationAt(int index) const;
  StationsData* MissionAt(int index) const;
  GameHandler* Handler() const;
  // Points the minimap's route guidance at the arrival bay `bay` (its dock) from the bus.
  void GuideTo(const ObjectRef& bay);
  // What a career departure and a mission start share: roads, bus pose, passengers, marker.
  void StartAt(const StationsData& start);
  void FillDestinations(const std::string& departure);
  void NameDeparture(int station);
  void FillFare(Routes& row);
  void WarnOnce(bool& warned, const std::string& message);

  engine::Ref<GameHandler> handler_;  // the controller on this object; Instance is set only later
  bool countrysideLevel_ = false;     // a courtesy or school-bus level: the career stays out
  bool warnedShortBoard_ = false;
  bool warnedNoDeparture_ = false;
  bool warnedNoMission_ = false;
};

}  // namespace game
