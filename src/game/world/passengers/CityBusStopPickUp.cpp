#include "game/world/passengers/CityBusStopPickUp.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/world/passengers/CourtesyStops.h"
#include "game/world/passengers/PassengerLinks.h"
#include "game/world/passengers/StopCabinActions.h"
#include "game/world/passengers/StopScreens.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace game {

void CityBusStopPickUp::OnTriggerEnter(engine::Collider& other) {
  // The zone goes at the end of the frame; a second collider of the bus entering in the same
  // physics step must not count the stop twice.
  if (gameObject().IsDestroyPending() || !other.gameObject().CompareTag("Player")) return;
  // Without a level there is no bus to stop and nobody to board.
  StopScreens* screens = LevelLink::Find<StopScreens>(world());
  if (screens == nullptr) return;

  if (StopCabinActions* cabin = LevelLink::Find<StopCabinActions>(world())) cabin->SwitchCam();
  if (StopWheelMenu* menu = world().FindObjectOfType<StopWheelMenu>()) menu->CurrentOption(wheeloption::Door);
  screens->ShowStopScreen(StopScreen::GameplayPanel, false);
  screens->GiveInstruction(kMessage, false);
  engine::GameObject* bus = PassengerLinks::CurrentBus(world());
  if (bus != nullptr)
    if (auto* body = bus->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  if (CourtesyStops* courtesy = LevelLink::Find<CourtesyStops>(world())) courtesy->StopObtained();
  if (busStopManager) busStopManager->AddPassengertoMain();

  // The pose is read before the zone and its parent go (at the end of the frame).
  if (bus != nullptr) ParkBus(*bus);
  if (engine::Transform* parent = transform().parent()) world().Destroy(parent->gameObject());
  world().Destroy(gameObject());
  if (StopCabinActions* cabin = LevelLink::Find<StopCabinActions>(world())) cabin->AutomaticDoor();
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
