#include "game/world/passengers/CityBusStopPickUp.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/CourtesyStops.h"
#include "game/world/passengers/PassengerLinks.h"
#include "game/world/passengers/StopCabinActions.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace game {

void CityBusStopPickUp::OnTriggerEnter(engine::Collider& other) {
  // The zone goes at the end of the frame; a second collider of the bus entering in the same
  // physics step must not count the stop twice.
  if (gameObject().IsDestroyPending() || !other.gameObject().CompareTag("Player")) return;
  GameHandler* handler = PassengerLinks::Handler(world());
  if (handler == nullptr) return;

  if (StopCabinActions* cabin = PassengerLinks::Cabin(world())) cabin->SwitchCam();
  if (StopWheelMenu* menu = world().FindObjectOfType<StopWheelMenu>()) menu->CurrentOption(wheeloption::Door);
  if (handler->GameplayPanel) handler->GameplayPanel->SetActive(false);
  handler->GiveInstruction(kMessage, false);
  engine::GameObject* bus = handler->currentBus.Get();
  if (bus != nullptr)
    if (auto* body = bus->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  if (CourtesyStops* courtesy = PassengerLinks::Courtesy(world())) courtesy->StopObtained();
  if (busStopManager) busStopManager->AddPassengertoMain();

  // The pose is read before the zone and its parent go (at the end of the frame).
  if (bus != nullptr) ParkBus(*bus);
  if (engine::Transform* parent = transform().parent()) world().Destroy(parent->gameObject());
  world().Destroy(gameObject());
  if (StopCabinActions* cabin = PassengerLinks::Cabin(world())) cabin->AutomaticDoor();
}

void CityBusStopPickUp::ParkBus(engine::GameObject& bus) {
  if (!resetPos) return;
  bus.transform().SetPosition(resetPos->transform().position() + glm::vec3(0.0f, kDropHeight, 0.0f));
  bus.transform().SetRotation(resetPos->transform().rotation());
}

void CityBusStopPickUp::Register(engine::Registry& registry) {
  registry.Add<CityBusStopPickUp>("CityBusStopPickUp")
      .Field("busStopManager", &CityBusStopPickUp::busStopManager)
      .Field("resetPos", &CityBusStopPickUp::resetPos);
}

}  // namespace game
