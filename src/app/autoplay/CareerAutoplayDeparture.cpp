// CareerAutoplay: the departure station, from the job board to the doors closing on the last
// passenger.

#include <string>

#include "app/autoplay/CareerAutoplay.h"
#include "engine/core/Transform.h"
#include "game/core/SaveData.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerAI.h"
#include "packages/vehicle/VehicleController.h"

namespace app {

namespace {

// Game seconds the level may take to open the job board (its intro stays up about 4 s).
constexpr double kBoardSeconds = 30.0;
constexpr double kLookSeconds = 0.5;    // a player's look at a new screen before tapping
constexpr double kEngineSeconds = 5.0;  // the engine button's animation takes a second
constexpr double kDoorSeconds = 5.0;
// The boarding: passengers set off 1.5 s apart and walk a few metres to their seats.
constexpr double kBoardingSeconds = 15.0;
constexpr double kBoardingSecondsEach = 4.0;

const char* const kRoutePanel = "Canvas/RoutePanel";
const char* const kEnginePrompt = "Canvas/FirstStartEnginePanel";
const char* const kEngineButton = "Canvas/WheelInput/EngineBtn";
const char* const kDoorButton = "Canvas/WheelInput/DoorBtn";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Seated: the walker has hidden itself inside the bus (it becomes the bus's child as it sits).
bool Seated(const game::PassengerAI& walker, const engine::GameObject& bus) {
  const engine::GameObject& figure = walker.gameObject();
  return !figure.activeSelf() && figure.transform().parent() == &bus.transform();
}

}  // namespace

bool CareerAutoplay::WaitForJobBoard() {
  if (!s_.WaitFor("the job board " + std::string(kRoutePanel), kBoardSeconds,
                  [this] { return !LevelStillOn() ? false : s_.IsShown(kRoutePanel); }))
    return false;
  s_.Event("job board shown");
  // The rows' job buttons take their click action as they start, a frame after the board shows.
  return s_.Wait(kLookSeconds);
}

bool CareerAutoplay::TakeJob() {
  const std::string row = std::string(kRoutePanel) + "/Rows/Row" + std::to_string(pick_.row);
  const std::string button = row + "/TakeBtn";
  if (!s_.RequireComponent(button, "TakeJob")) return false;
  nlohmann::json id, reward, names;
  if (!s_.Read(button, "TakeJob.id", id) || !s_.Read(button, "TakeJob.reward", reward)) return false;
  if (!s_.Read("GameController", "GameplayCarrerMode.stationNames", names)) return false;
  if (!s_.Press(button)) return false;

  const game::SaveData& record = *game::SaveData::Instance;
  if (record.sat2 != id.get<int>())
    return s_.Fail("pressing " + button + " did not take its job: SaveData.sat2 is " + std::to_string(record.sat2) +
                   ", the button's id " + id.dump());
  if (s_.IsShown(kRoutePanel)) return s_.Fail("the job board stayed open after " + button + " was pressed");
  const int count = static_cast<int>(names.size());
  if (record.sat1 < 0 || record.sat1 >= count || record.sat2 < 0 || record.sat2 >= count)
    return s_.Fail("GameplayCarrerMode.stationNames " + names.dump() + " has no names for stations " +
                   std::to_string(record.sat1) + " and " + std::to_string(record.sat2));
  from_ = names[static_cast<size_t>(record.sat1)].get<std::string>();
  to_ = names[static_cast<size_t>(record.sat2)].get<std::string>();
  s_.Event("job taken: row " + std::to_string(pick_.row) + " " + Quoted(TextAt(row + "/Station1")) + " -> " +
           Quoted(TextAt(row + "/Station2")) + ", route " + from_ + "-" + to_ + ", fare " + reward.dump());
  return true;
}

bool CareerAutoplay::StartEngine() {
  // The prompt to start the engine opens with the job.
  if (!s_.Wait(kLookSeconds)) return false;
  if (s_.IsShown(kEnginePrompt)) {
    if (!s_.Press(std::string(kEnginePrompt) + "/OkBtn")) return false;
    if (!s_.WaitFor("the engine prompt to close", kDoorSeconds, [this] { return !s_.IsShown(kEnginePrompt); }))
      return false;
  }
  vehicle::VehicleController* vehicle = BusVehicle();
  if (vehicle == nullptr || !s_.Press(kEngineButton)) return false;
  if (!s_.WaitFor("the engine to run after " + std::string(kEngineButton), kEngineSeconds,
                  [this] { return BusVehicle() != nullptr && BusVehicle()->engineRunning; }))
    return false;
  s_.Event("engine on");
  return true;
}

bool CareerAutoplay::OpenDoors() {
  game::GameHandler* level = Level();
  if (level == nullptr || !s_.Press(kDoorButton)) return false;
  if (!s_.WaitFor("the doors to open after " + std::string(kDoorButton), kDoorSeconds,
                  [this] { return Level() != nullptr && Level()->doorOpen; }))
    return false;
  s_.Event("doors open");
  return true;
}

bool CareerAutoplay::BoardPassengers() {
  game::GameHandler* level = Level();
  if (level == nullptr) return false;
  boarded_ = level->passenger;
  const int total = static_cast<int>(boarded_.size());
  s_.Event("boarding: " + std::to_string(total) + " passengers waiting");
  std::vector<bool> seen(boarded_.size(), false);
  int seated = 0;
  auto allSeated = [&] {
    if (!bus_) return s_.Fail("the bus is gone");
    bool all = true;
    for (size_t i = 0; i < boarded_.size(); ++i) {
      if (!boarded_[i]) continue;  // a walker taken out of the scene boards nobody
      if (!seen[i] && Seated(*boarded_[i], *bus_)) {
        seen[i] = true;
        ++seated;
        s_.Event("passenger seated " + std::to_string(seated) + "/" + std::to_string(total) + ": " +
                 boarded_[i]->gameObject().name());
      }
      all = all && seen[i];
    }
    return all;
  };
  auto stillOut = [&] {
    std::string out;
    for (size_t i = 0; i < boarded_.size(); ++i)
      if (boarded_[i] && !seen[i]) out += (out.empty() ? "" : ", ") + boarded_[i]->gameObject().Path();
    return std::to_string(seated) + " of " + std::to_string(total) + " seated, still out: " + out;
  };
  const double limit = kBoardingSeconds + kBoardingSecondsEach * total;
  return s_.WaitFor("all " + std::to_string(total) + " passengers to be seated", limit, allSeated, stillOut);
}

bool CareerAutoplay::CloseDoors() {
  game::GameHandler* level = Level();
  if (level == nullptr) return false;
  if (!level->doorOpen) {
    s_.Event("doors closed by themselves");
    return true;
  }
  if (!s_.Wait(kLookSeconds) || !s_.Press(kDoorButton)) return false;
  if (!s_.WaitFor("the doors to close after " + std::string(kDoorButton), kDoorSeconds,
                  [this] { return Level() != nullptr && !Level()->doorOpen; }))
    return false;
  s_.Event("doors closed");
  return true;
}

}  // namespace app
