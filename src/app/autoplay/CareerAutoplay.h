#pragma once
// `busgame --autoplay career`: plays one career job from the main menu to the passed level, the
// way a player would. It taps the menu's and the level's buttons by their object paths, waits on
// the game's own state (panels shown, engine running, doors open, passengers seated, the arrival
// bay docking the bus, the level passed), and lets vehicle::ComputerDriver drive the bus along
// DrivingRoutes/<From>-<To> meanwhile. The seed picks the departure and the job (CareerPick).
//
// The steps, in order (each a member below; the menu's in CareerAutoplayMenu.cpp, the departure's
// in CareerAutoplayDeparture.cpp, the drive and the arrival in CareerAutoplayArrival.cpp):
//   main menu: privacy notice, Play, Career, the station on the map, the map's Play, loading
//   level:     the job board, the job's row, the engine, doors open, boarding, doors closed
//   drive:     along the route until the arrival bay docks the bus
//   arrival:   doors open by themselves, unloading, the level passed and its reward

#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/CareerPick.h"
#include "app/autoplay/StepList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class GameHandler;
class PassengerAI;
}  // namespace game

namespace vehicle {
class VehicleController;
}

namespace app {

class CareerAutoplay {
 public:
  static constexpr const char* kName = "career";
  static constexpr const char* kMenuScene = "MainMenu";
  static constexpr const char* kLevelScene = "CarrerMode";
  // Coins every passed level pays on top of its random bonus.
  static constexpr int kPassCoins = 150;
  // Seconds of game time the pass panel is left on screen before the run ends.
  static constexpr double kPassPanelSeconds = 3.0;

  CareerAutoplay(AutoplaySession& session, CareerPick pick) : s_(session), pick_(pick) {}

  // Plays the job: 0 when the level was passed; 1 when a step failed, its reason on `err` and on
  // the timeline.
  int Run(std::ostream& err);

  // What the run found out, for tests and benchmarks.
  const std::string& from() const { return from_; }  // route names, "Dubai"
  const std::string& to() const { return to_; }
  int bonus() const { return bonus_; }  // the pass's random bonus, -1 before the pass
  int coinsBefore() const { return coinsBefore_; }
  int coinsAfter() const { return coinsAfter_; }

 private:
  StepList Plan();

  // ---- Main menu ----
  bool EnterMenu();
  bool AcceptPrivacy();
  bool OpenModeSelection();
  bool OpenCareerMap();
  bool PickStation();
  bool StartCareer();
  bool WaitForLevel();

  // ---- Departure ----
  bool WaitForJobBoard();
  bool TakeJob();
  bool StartEngine();
  bool OpenDoors();
  bool BoardPassengers();
  bool CloseDoors();

  // ---- Drive and arrival ----
  bool Drive();
  bool WaitForAutomaticDoors();
  bool Unload();
  bool PassLevel();

  // The level's controller; fails when there is none.
  game::GameHandler* Level();
  // The bus's vehicle; fails when the bus has none.
  vehicle::VehicleController* BusVehicle();
  // Fails when the level has failed (its fail panel is up): nothing after that can pass it.
  bool LevelStillOn();
  // The text of the Text component at `path`; empty (no failure) when there is none.
  std::string TextAt(std::string_view path) const;
  std::string ArrivalBayPath() const;

  AutoplaySession& s_;
  CareerPick pick_;
  std::string from_, to_;
  engine::Ref<engine::GameObject> bus_;
  std::vector<engine::Ref<game::PassengerAI>> boarded_;
  int coinsBefore_ = 0;
  int coinsAfter_ = 0;
  int bonus_ = -1;
};

}  // namespace app
