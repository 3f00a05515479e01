#include "game/world/activities/ArrivalUnloading.h"

#include "engine/core/Registry.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/CarrerModeActivity.h"
#include "game/world/passengers/BoardingLists.h"
#include "game/world/passengers/PassengerAI.h"
#include "game/world/passengers/PassengerLinks.h"

namespace game {

namespace {

// A walker that has taken its seat: hidden inside the bus it boarded.
bool Seated(const PassengerAI& walker, const engine::GameObject* bus) {
  return bus != nullptr && !walker.gameObject().activeSelf() && walker.transform().IsChildOf(bus->transform());
}

}  // namespace

void ArrivalUnloading::Awake() {
  if (!bay) bay = gameObject().GetComponent<CarrerModeActivity>();
}

void ArrivalUnloading::Update() {
  if (started_ || !bay || !bay->oneTime) return;
  started_ = true;
  if (BoardingLists* lists = LevelLink::Find<BoardingLists>(world())) TakeSeatedPassengers(*lists);
  StartCoroutine(Unload());
}

void ArrivalUnloading::TakeSeatedPassengers(BoardingLists& lists) {
  const engine::GameObject* bus = PassengerLinks::CurrentBus(world());
  for (auto* list : {&lists.frontDoorPassengers(), &lists.midDoorPassengers()}) {
    for (const auto& walker : *list)
      if (walker && Seated(*walker, bus)) unloading.push_back(walker);
    // The doors' boarding routine re-sends these lists when the doors open at the bay; whoever
    // did not ride along (left standing at the departure) must not walk here either.
    list->clear();
  }
}

engine::Routine ArrivalUnloading::Unload() {
  co_await engine::WaitUntil([this] {
    const BoardingLists* lists = LevelLink::Find<BoardingLists>(world());
    return lists != nullptr && lists->doorsOpen();
  });
  for (size_t i = 0; i < unloading.size(); ++i) {
    HideSeatedFigures(unloading.size() - i - 1);
    // A passenger removed meanwhile is skipped without making the others wait for it.
    if (!unloading[i]) continue;
    SendOut(*unloading[i]);
    if (i + 1 < unloading.size()) co_await engine::WaitForSeconds(spacing);
  }
  co_await engine::WaitUntil([this] { return AllArrived(); });
  reported_ = true;
  if (bay) bay->ActivityCompleted();
}

void ArrivalUnloading::SendOut(PassengerAI& walker) {
  PassengerAI::PointList route;
  if (ExitPoint) route.push_back(ExitPoint);
  if (myController* bus = PassengerLinks::Bus(world()))
    route.insert(route.end(), bus->PassengerRouteExit.begin(), bus->PassengerRouteExit.end());

  // Out of the bus's hierarchy first: the bus may move on or be switched off while they walk.
  walker.transform().SetParent(nullptr, true);
  // The exit route is walked from its last point (inside the bus) down to the station door.
  if (!route.empty() && route.back()) walker.transform().SetPosition(route.back()->transform().position());
  walker.gameObject().SetActive(true);
  walker.currentState = AiState::Idle;
  walker.active = false;
  walker.WaypointsExit = route;
  walker.currentTarget = route.empty() ? engine::Ref<engine::GameObject>() : route.front();
  walker.activenew = true;
  walker.Move();
}

// The bus shows all its figures from the first seat taken, however many board; they go from the
// back of the list as the riders step out, the last with the last rider.
void ArrivalUnloading::HideSeatedFigures(size_t aboard) {
  myController* bus = PassengerLinks::Bus(world());
  if (bus == nullptr) return;
  for (size_t k = aboard; k < bus->SittingPassengers.size(); ++k)
    if (engine::GameObject* figure = bus->SittingPassengers[k].Get()) figure->SetActive(false);
}

bool ArrivalUnloading::AllArrived() const {
  for (const auto& walker : unloading) {
    // A destroyed passenger, or one switched off by someone else, will never walk on: not waited for.
    if (!walker || !walker->isActiveAndEnabled()) continue;
    if (walker->activenew) return false;
  }
  return true;
}

void ArrivalUnloading::Register(engine::Registry& registry) {
  registry.Add<ArrivalUnloading>("ArrivalUnloading")
      .Field("bay", &ArrivalUnloading::bay)
      .Field("ExitPoint", &ArrivalUnloading::ExitPoint)
      .Field("spacing", &ArrivalUnloading::spacing)
      .Field("unloading", &ArrivalUnloading::unloading);
}

}  // namespace game
