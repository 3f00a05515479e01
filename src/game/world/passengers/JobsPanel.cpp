/*
 * Switches the level from the start cutscene to driving in one call, reaching the cabin and the
 * screens through LevelLink and skipping whichever is not found.
 */
#include "game/world/passengers/JobsPanel.h"

#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/world/passengers/StopCabinActions.h"
#include "game/world/passengers/StopScreens.h"

namespace game {

void JobsPanel::TakeJob() {
  if (d) d->SetActive(false);
  if (VehicleCamera) VehicleCamera->SetActive(true);
  if (StopCabinActions* cabin = LevelLink::Find<StopCabinActions>(world())) cabin->SwitchCam();
  StopScreens* screens = LevelLink::Find<StopScreens>(world());
  if (screens != nullptr) screens->ShowStopScreen(StopScreen::WheelInput, true);
  // The screens were looked up before the panel's object goes inactive, so the last call needs no
  // further lookup from it.
  gameObject().SetActive(false);
  if (screens != nullptr) screens->ShowStopScreen(StopScreen::ObjectivePanel, true);
}

void JobsPanel::Register(engine::Registry& registry) {
  registry.Add<JobsPanel>("JobsPanel")
      .Field("d", &JobsPanel::d)
      .Field("VehicleCamera", &JobsPanel::VehicleCamera)
      .Op("TakeJob", &JobsPanel::TakeJob);
}

}  // namespace game
