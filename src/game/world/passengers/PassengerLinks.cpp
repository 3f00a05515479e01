#include "game/world/passengers/PassengerLinks.h"

#include "engine/core/World.h"
#include "game/bus/myController.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/CareerJobs.h"
#include "game/world/passengers/CourtesyStops.h"
#include "game/world/passengers/StopCabinActions.h"

namespace game {

GameHandler* PassengerLinks::Handler(engine::World& world) {
  if (GameHandler::Instance) return GameHandler::Instance.Get();
  return world.FindObjectOfType<GameHandler>();
}

engine::GameObject* PassengerLinks::CurrentBus(engine::World& world) {
  GameHandler* handler = Handler(world);
  return handler ? handler->currentBus.Get() : nullptr;
}

myController* PassengerLinks::Bus(engine::World& world) {
  GameHandler* handler = Handler(world);
  return handler ? handler->currentBusController.Get() : nullptr;
}

template <class T>
T* PassengerLinks::OnHandler(engine::World& world) {
  GameHandler* handler = Handler(world);
  return handler ? handler->gameObject().GetComponent<T>() : nullptr;
}

StopCabinActions* PassengerLinks::Cabin(engine::World& world) { return OnHandler<StopCabinActions>(world); }
CareerJobs* PassengerLinks::Jobs(engine::World& world) { return OnHandler<CareerJobs>(world); }
CourtesyStops* PassengerLinks::Courtesy(engine::World& world) { return OnHandler<CourtesyStops>(world); }

}  // namespace game
