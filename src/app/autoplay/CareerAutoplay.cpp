// CareerAutoplay: the plan and what the steps share.

#include "app/autoplay/CareerAutoplay.h"

#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"

namespace app {

// Lists the steps in playing order; later ones rely on the game state the earlier ones reached.
// The lambdas hold this, so the list must not outlive the object. Give each step a non-empty name,
// because Run takes an empty result for success.
StepList CareerAutoplay::Plan() {
  StepList steps;
  steps.Add("main menu", [this] { return EnterMenu(); })
      .Add("privacy notice", [this] { return AcceptPrivacy(); })
      .Add("mode selection", [this] { return OpenModeSelection(); })
      .Add("career map", [this] { return OpenCareerMap(); })
      .Add("pick the station", [this] { return PickStation(); })
      .Add("start the career", [this] { return StartCareer(); })
      .Add("load the level", [this] { return WaitForLevel(); })
      .Add("job board", [this] { return WaitForJobBoard(); })
      .Add("take the job", [this] { return TakeJob(); })
      .Add("start the engine", [this] { return StartEngine(); })
      .Add("open the doors", [this] { return OpenDoors(); })
      .Add("boarding", [this] { return BoardPassengers(); })
      .Add("close the doors", [this] { return CloseDoors(); })
      .Add("drive", [this] { return Drive(); })
      .Add("doors at the bay", [this] { return WaitForAutomaticDoors(); })
      .Add("unloading", [this] { return Unload(); })
      .Add("level passed", [this] { return PassLevel(); });
  return steps;
}

int CareerAutoplay::Run(std::ostream& err) {
  s_.Event("autoplay career: " + pick_.Describe());
  const std::string failedStep = Plan().Run();
  if (failedStep.empty()) {
    s_.Event("autoplay career: passed");
    // The pass panel stays up a moment, for whoever watches the window or the recording.
    s_.Wait(kPassPanelSeconds);
    // The result of the wait is not looked at: a limit reached while the panel is up does not undo
    // the pass.
    return 0;
  }
  // A step may return false without recording why.
  const std::string reason = s_.failure().empty() ? "no reason given" : s_.failure();
  s_.Event("FAILED at step \"" + failedStep + "\": " + reason);
  err << "busgame: autoplay career failed at step \"" << failedStep << "\": " << reason << "\n";
  return 1;
}

// Looks the handler up on each call instead of keeping it. On null the failure is already
// recorded, so a caller just has to stop.
game::GameHandler* CareerAutoplay::Level() {
  game::GameHandler* level = game::GameHandler::Instance.Get();
  if (level == nullptr) s_.Fail("the level has no GameHandler (GameController)");
  return level;
}

vehicle::VehicleController* CareerAutoplay::BusVehicle() {
  // The bus is tested before it is used, so a lost bus and a bus without the component give
  // different reasons.
  if (!bus_) {
    s_.Fail("the level's bus is gone");
    return nullptr;
  }
  auto* vehicle = bus_->GetComponent<vehicle::VehicleController>();
  if (vehicle == nullptr) s_.Fail("the bus '" + bus_->Path() + "' has no VehicleController");
  return vehicle;
}

// Can be called inside a wait's condition: the failure it records ends the wait at once instead of
// letting it run to its timeout.
bool CareerAutoplay::LevelStillOn() {
  const game::GameHandler* level = game::GameHandler::Instance.Get();
  if (level == nullptr) return s_.Fail("the level's GameHandler is gone (was the scene left?)");
  if (level->failed) return s_.Fail("the level failed (GameHandler.failed; the fail panel is up)");
  return true;
}

std::string CareerAutoplay::TextAt(std::string_view path) const {
  const engine::GameObject* object = s_.Find(path);
  const auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
  // A missing object, a missing Text and an empty text all look the same to the caller.
  return text != nullptr ? text->text : std::string();
}

// With to_ as "Dubai" this gives "Stations/Dubai/ArrivalBay"; to_ starts empty, so it has to be
// set first.
std::string CareerAutoplay::ArrivalBayPath() const { return "Stations/" + to_ + "/ArrivalBay"; }

}  // namespace app
