/*
 * Gathers the registration of the passenger components in one call, which hands the same registry
 * to each component's static Register in turn. PassengerRandom's, for instance, adds the type
 * under its scene name together with its fields and callable operations. A new component of this
 * group needs both its include and its line in the function, or scene files cannot name it.
 */
#include "game/world/passengers/RegisterPassengersComponents.h"

#include "engine/core/Registry.h"
#include "game/world/passengers/AiStats.h"
#include "game/world/passengers/AnimalAi.h"
#include "game/world/passengers/Annoucment.h"
#include "game/world/passengers/AutoAccept.h"
#include "game/world/passengers/BusStopManager.h"
#include "game/world/passengers/CabinConversation.h"
#include "game/world/passengers/CityBusStopPickUp.h"
#include "game/world/passengers/GenerateBusStop.h"
#include "game/world/passengers/JobsPanel.h"
#include "game/world/passengers/KidsAi.h"
#include "game/world/passengers/LimbSwing.h"
#include "game/world/passengers/PassengerAI.h"
#include "game/world/passengers/PassengerDrop.h"
#include "game/world/passengers/PassengerHotelAi.h"
#include "game/world/passengers/PassengerOptions.h"
#include "game/world/passengers/PassengerRandom.h"
#include "game/world/passengers/TakeJob.h"

namespace game {

// Walkers first: the drop-off group and the stops refer to them.
void RegisterPassengersComponents(engine::Registry& registry) {
  PassengerAI::Register(registry);
  PassengerHotelAi::Register(registry);
  KidsAi::Register(registry);
  AnimalAi::Register(registry);
  PassengerDrop::Register(registry);
  LimbSwing::Register(registry);
  AiStats::Register(registry);
  BusStopManager::Register(registry);
  CityBusStopPickUp::Register(registry);
  GenerateBusStop::Register(registry);
  Annoucment::Register(registry);
  TakeJob::Register(registry);
  JobsPanel::Register(registry);
  AutoAccept::Register(registry);
  // The request record goes in before PassengerRandom, whose op list holds references to it.
  PassengerOptions::Register(registry);
  PassengerRandom::Register(registry);
  CabinConversation::Register(registry);
}

}  // namespace game
