/*
 * Prepares a stop's walkers and passes them to the level's boarding list. Start waits kSetUpDelay,
 * then settles who is visible and gives the walkers their route; AddPassengertoMain is a separate
 * step, called from outside when the bus is to be boarded. Both the route and the boarding list
 * take their walkers from Boarding, which keeps the two in agreement.
 */
#include "game/world/passengers/BusStopManager.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/passengers/BoardingLists.h"
#include "game/world/passengers/CourtesyStops.h"
#include "game/world/passengers/PassengerAI.h"
#include "game/world/passengers/PassengerLinks.h"

namespace game {

namespace {

void ShowAll(const BusStopManager::ObjectList& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

}  // namespace

void BusStopManager::Start() { StartCoroutine(SetUp()); }

engine::Routine BusStopManager::SetUp() {
  co_await engine::WaitForSeconds(kSetUpDelay);
  CheckCurrentMode();
  AddPassengerRoute();
}

bool BusStopManager::InCourtesyScene() const { return engine().scenes().activeSceneName() == kCourtesyScene; }

bool BusStopManager::SchoolBusRun() const {
  const CourtesyStops* courtesy = LevelLink::Find<CourtesyStops>(world());
  return courtesy != nullptr && courtesy->SchoolBusLevel();
}

// The scene is tested first, so outside kCourtesyScene the adults board whatever the level says.
// Both choices are members, so the reference lives as long as the stop does.
const BusStopManager::ObjectList& BusStopManager::Boarding() const {
  return InCourtesyScene() && SchoolBusRun() ? Kids : passengers;
}

// On any other run neither list is touched, and the figures keep the visibility they have.
void BusStopManager::CheckCurrentMode() {
  if (!InCourtesyScene() || !SchoolBusRun()) return;
  ShowAll(passengers, false);
  ShowAll(Kids, true);
}

void BusStopManager::AddPassengerRoute() {
  if (!InCourtesyScene()) return;
  const myController* bus = PassengerLinks::Bus(world());
  if (bus == nullptr) return;
  const auto& route = bus->PassengerRoute;
  for (const auto& object : Boarding())
    if (object)
      if (auto* walker = object->GetComponent<PassengerAI>()) walker->Waypoints = route;
}

void BusStopManager::AddPassengertoMain() {
  BoardingLists* lists = LevelLink::Find<BoardingLists>(world());
  if (lists == nullptr) return;
  BoardingLists::WalkerList& boarding = lists->frontDoorPassengers();
  // Emptied first, so walkers left from an earlier stop are not carried over and a second call
  // adds no duplicates. The middle door's list stays as it is.
  boarding.clear();
  for (const auto& object : Boarding())
    if (object)
      if (auto* walker = object->GetComponent<PassengerAI>()) boarding.emplace_back(walker);
}

void BusStopManager::Register(engine::Registry& registry) {
  registry.Add<BusStopManager>("BusStopManager")
      .Field("passengers", &BusStopManager::passengers)
      .Field("Kids", &BusStopManager::Kids)
      .Field("Obtained", &BusStopManager::Obtained)
      .Field("particle", &BusStopManager::particle)
      .Op("AddPassengerRoute", &BusStopManager::AddPassengerRoute)
      .Op("AddPassengertoMain", &BusStopManager::AddPassengertoMain)
      .Op("CheckCurrentMode", &BusStopManager::CheckCurrentMode);
}

}  // namespace game
