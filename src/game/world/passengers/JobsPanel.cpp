#include "game/world/passengers/JobsPanel.h"

#include "engine/core/Registry.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerLinks.h"
#include "game/world/passengers/StopCabinActions.h"

namespace game {

void JobsPanel::TakeJob() {
  if (d) d->SetActive(false);
  if (VehicleCamera) VehicleCamera->SetActive(true);
  if (StopCabinActions* cabin = PassengerLinks::Cabin(world())) cabin->SwitchCam();
  GameHandler* handler = PassengerLinks::Handler(world());
  if (handler != nullptr && handler->WheelInput) handler->WheelInput->SetActive(true);
  gameObject().SetActive(false);
  if (handler != nullptr && handler->ObjectivePanel) handler->ObjectivePanel->SetActive(true);
}

void JobsPanel::Register(engine::Registry& registry) {
  registry.Add<JobsPanel>("JobsPanel")
      .Field("d", &JobsPanel::d)
      .Field("VehicleCamera", &JobsPanel::VehicleCamera)
      .Op("TakeJob", &JobsPanel::TakeJob);
}

}  // namespace game
