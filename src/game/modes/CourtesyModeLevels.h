#pragma once
// The courtesy and school-bus levels of the gameplay scene, on the level controller's object. A
// quarter second into the level it takes the record's level from its table: the reward, the bus's
// start, the stops to serve and the clock; it switches on a random draw of the candidate stops and
// hands them to the route guidance, then starts the clock 4 s later. The clock runs down on the
// driving screen next to the passenger counter (four passengers a stop); when it runs out the level
// fails. The stops count themselves in as the bus reaches them (CourtesyStops) and the guidance
// asks how far the level has got (GuidedLevel). In any other mode it stays idle.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/CourtesyLevel.h"
#include "game/modes/GuidedLevel.h"
#include "game/world/passengers/CourtesyStops.h"

namespace engine {
class Random;
class Registry;
}  // namespace engine

namespace game {

class CourtesyModeLevels : public engine::Component, public CourtesyStops, public GuidedLevel {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static constexpr double kSetUpDelay = 0.25;   // seconds from the level's start to its set-up
  static constexpr double kClockDelay = 4.0;    // seconds from the set-up to the clock's start
  static constexpr int kPassengersPerStop = 4;  // what the counter shows for each stop

  static engine::Ref<CourtesyModeLevels> Instance;

  std::vector<CourtesyLevel> courtesyLevels;  // indexed by the record's currentLevel
  // Where the bus starts when the level's own object names no start (its LevelStartingScript's
  // LevelStartPoint, which the level settings move the bus to again a moment later).
  ObjectRef startPoint;
  ObjectRef finalDestination;             // the bus station a courtesy level ends at
  ObjectRef missionModeFinalDestination;  // the school a school-bus level ends at
  std::vector<ObjectRef> Passengers;      // not read
  int currentLevel = 0;
  int totaltarget_ = 0;           // stops to serve
  int totalbusStopObtained_ = 0;  // stops served so far
  float time = 0.0f;              // seconds left
  bool startTimer = false;        // the clock runs
  engine::Ref<engine::Text> timeTxt;
  engine::Ref<engine::Text> passengerCount;
  // The candidate stops; a level object with stops of its own (the children of its child
  // "Stops") draws from those instead.
  std::vector<ObjectRef> BusStops;
  bool MissionMode = false;  // the school-bus variant
  // The intro banner's title, which names the level instead of a career station.
  engine::Ref<engine::Text> introTitle;

  // The clock's reading for `seconds` left: minutes and seconds, two digits each ("01:30").
  static std::string ClockText(float seconds);
  // Whether `mode` (the record's currentMode) is played by this script, and as which variant.
  static bool PlaysMode(const std::string& mode);
  static bool SchoolBusMode(const std::string& mode);
  // The stops a level switches on: `count` draws over `stops` candidates, each draw that hits the
  // one before drawn once more (the second draw stands whatever it is). `last` carries the index
  // chosen before across calls.
  static std::vector<int> DrawStops(engine::Random& random, int stops, int count, float& last);

  void Awake() override;
  void Start() override;
  void Update() override;

  void PlayIntroSound();
  // One more stop served.
  void Add();

  // CourtesyStops
  bool SchoolBusLevel() const override { return MissionMode; }
  void StopObtained() override { Add(); }
  // GuidedLevel
  int totaltarget() const override { return totaltarget_; }
  int totalbusStopObtained() const override { return totalbusStopObtained_; }
  bool schoolBusLevel() const override { return MissionMode; }
  void ShowFinalDestination() override;

  bool setUp() const { return setUp_; }

  static void Register(engine::Registry& registry);

 private:
  engine::Routine SetUp();
  void StartLevel();
  void PlaceBus(const ObjectRef& level);
  void SwitchOnStops(int count);
  void ShowCounter();
  ObjectRef LevelObject() const;

  bool playing_ = false;  // the record's mode is one of this script's
  bool setUp_ = false;
  float last = 0.0f;  // index of the stop chosen before
};

}  // namespace game
