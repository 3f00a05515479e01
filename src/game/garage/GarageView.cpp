/*
 * Switches between two cameras as the component is enabled and disabled.
 */
#include "game/garage/GarageView.h"

#include "engine/core/Registry.h"

namespace game {

void GarageView::OnEnable() { Look(true); }

void GarageView::OnDisable() { Look(false); }

// The cameras get opposite states; if one is unset, the other still switches.
void GarageView::Look(bool inGarage) {
  if (garageCamera) garageCamera->SetActive(inGarage);
  if (menuCamera) menuCamera->SetActive(!inGarage);
}

void GarageView::Register(engine::Registry& registry) {
  registry.Add<GarageView>("GarageView")
      .Field("garageCamera", &GarageView::garageCamera)
      .Field("menuCamera", &GarageView::menuCamera);
}

}  // namespace game
