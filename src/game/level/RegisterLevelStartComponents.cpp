/*
 * Describes seven level components to the registry from outside their classes. Each Add names a
 * type, and the Field and Op calls chained to it pair a text name with a member pointer. Three
 * local helpers split the work by kind, and the public function runs them one after another on the
 * same registry. Scene files go by the strings, so a C++ member can be renamed freely as long as
 * its string stays as it is.
 */
#include "game/level/RegisterLevelStartComponents.h"

#include "engine/core/Registry.h"
#include "game/level/ActivaityCompleted.h"
#include "game/level/AlertTrigger.h"
#include "game/level/CelebrationPoint.h"
#include "game/level/LeveCompleteTrigger.h"
#include "game/level/LevelFailCountDown.h"
#include "game/level/LevelStartingScript.h"
#include "game/level/ObjectivePanel.h"

namespace game {

namespace {

void RegisterLevelStartingScript(engine::Registry& registry) {
  using C = LevelStartingScript;
  // The sixteen fields are the class's whole set of public data members, so a setting added to the
  // header needs its own line here. The constants, such as the 1.5 s delay, are not registered.
  registry.Add<C>("LevelStartingScript")
      .Field("LevelStartPoint", &C::LevelStartPoint)
      .Field("startCutScene", &C::startCutScene)
      .Field("haveStartCutScene", &C::haveStartCutScene)
      .Field("frontDoorPassenger", &C::frontDoorPassenger)
      .Field("MidDoorPassenger", &C::MidDoorPassenger)
      .Field("havePassengers", &C::havePassengers)
      .Field("VehicleCamera", &C::VehicleCamera)
      .Field("haveTraffic", &C::haveTraffic)
      .Field("LevelObjective", &C::LevelObjective)
      .Field("fuelAmount", &C::fuelAmount)
      .Field("haveDirt", &C::haveDirt)
      .Field("disableAllExtraBtn", &C::disableAllExtraBtn)
      .Field("haveSnow", &C::haveSnow)
      .Field("haveCrane", &C::haveCrane)
      .Field("Crane", &C::Crane)
      .Field("haveSittingPassenger", &C::haveSittingPassenger);
}

void RegisterTriggers(engine::Registry& registry) {
  using C = LeveCompleteTrigger;
  // The component's name and its field LevelCompleteTrigger differ by a single letter; they are
  // separate names and both spellings must stay.
  registry.Add<C>("LeveCompleteTrigger")
      .Field("passengerPickUp", &C::passengerPickUp)
      .Field("Hotel", &C::Hotel)
      .Field("DropPassengers", &C::DropPassengers)
      .Field("LevelCompleteTrigger", &C::LevelCompleteTrigger)
      .Field("passengerFront", &C::passengerFront)
      .Field("passengerMiddle", &C::passengerMiddle);
  // Besides its four fields this one registers an operation, so StartCelebration can be called by
  // name; the other two triggers here expose data only.
  registry.Add<CelebrationPoint>("CelebrationPoint")
      .Field("celeb1", &CelebrationPoint::celeb1)
      .Field("celeb2", &CelebrationPoint::celeb2)
      .Field("celeb3", &CelebrationPoint::celeb3)
      .Field("celeb4", &CelebrationPoint::celeb4)
      .Op("StartCelebration", &CelebrationPoint::StartCelebration);
  registry.Add<AlertTrigger>("AlertTrigger").Field("t", &AlertTrigger::t);
}

void RegisterPanels(engine::Registry& registry) {
  // There is no field to bind: the panel holds no data and finds the controller when StartLevel
  // runs.
  registry.Add<ObjectivePanel>("ObjectivePanel").Op("StartLevel", &ObjectivePanel::StartLevel);
  registry.Add<ActivaityCompleted>("ActivaityCompleted")
      .Field("activityReward", &ActivaityCompleted::activityReward)
      .Field("timetxt", &ActivaityCompleted::timetxt)
      .Field("total", &ActivaityCompleted::total)
      .Op("Reward", &ActivaityCompleted::Reward)
      .Op("WatchVideoForDoubleReward", &ActivaityCompleted::WatchVideoForDoubleReward);
  registry.Add<LevelFailCountDown>("LevelFailCountDown").Op("StartCountDown", &LevelFailCountDown::StartCountDown);
}

}  // namespace

void RegisterLevelStartComponents(engine::Registry& registry) {
  RegisterLevelStartingScript(registry);
  RegisterTriggers(registry);
  RegisterPanels(registry);
}

}  // namespace game
