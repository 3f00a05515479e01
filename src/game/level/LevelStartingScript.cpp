/*
 * Applies a level's own settings to the shared controller and the player's bus, once, a short
 * delay after the start. The coroutine sets fuel, traffic and snow, then takes over the bus, adds
 * the passengers, brings up the screens and finishes the bus's looks. The steps share the
 * GameHandler, and their order matters because SetUpBus replaces the bus and controller that later
 * steps read.
 */
#include "game/level/LevelStartingScript.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerAI.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The walkers among `objects`; an object without a PassengerAI is left out.
void AddWalkers(const LevelStartingScript::ObjectList& objects, std::vector<engine::Ref<PassengerAI>>& list) {
  // Adds to the list without clearing it, so walkers put there earlier stay, and adding the same
  // objects twice would list them twice.
  for (const auto& object : objects)
    if (object)
      if (auto* walker = object->GetComponent<PassengerAI>()) list.emplace_back(walker);
}

}  // namespace

void LevelStartingScript::Start() { StartCoroutine(ApplySettings()); }

engine::Routine LevelStartingScript::ApplySettings() {
  co_await engine::WaitForSeconds(kSettingsDelay);
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  // Without a controller none of the settings apply, not even fuel and traffic, which do not need
  // it.
  if (handler == nullptr) co_return;

  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) vehicle->fuelTank = fuelAmount;
  if (!haveTraffic)
    if (engine::GameObject* traffic = world().Find("TrafficHolder")) traffic->SetActive(false);
  // The snow belongs to the bus the controller started with; the bus is taken over just below.
  if (haveSnow && handler->currentBusController) Show(handler->currentBusController->SnowEffect, true);
  // The flag is a negative: the extra buttons are enabled when it is false.
  if (!disableAllExtraBtn) handler->EnableAllOffBtns();
  // Must come before SetUpBusLooks, which paints and seats the bus whose controller is stored
  // here.
  SetUpBus(*handler);
  SetUpPassengers(*handler);
  if (handler->ObjectiveTxt) handler->ObjectiveTxt->text = LevelObjective;
  SetUpScreens(*handler);
  SetUpBusLooks(*handler);
}

void LevelStartingScript::SetUpBus(GameHandler& handler) {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // With no active vehicle the controller keeps the bus it already had, and the later steps work
  // on that one.
  if (vehicle == nullptr) return;
  engine::GameObject& bus = vehicle->gameObject();
  handler.currentBus = &bus;
  // Becomes null when the bus has no myController, which is why SetUpBusLooks checks it.
  handler.currentBusController = bus.GetComponent<myController>();
  // The bus has been taken over by now; without a start point it just stays where it stands.
  if (!LevelStartPoint) return;
  bus.transform().SetPosition(LevelStartPoint->transform().position());
  bus.transform().SetRotation(LevelStartPoint->transform().rotation());
}

void LevelStartingScript::SetUpPassengers(GameHandler& handler) {
  if (!havePassengers) return;
  AddWalkers(frontDoorPassenger, handler.passenger);
  AddWalkers(MidDoorPassenger, handler.midDoorPassenger);
}

void LevelStartingScript::SetUpScreens(GameHandler& handler) {
  // The cutscene brings up the driving screen itself when it ends.
  if (haveStartCutScene) {
    // The flag decides, not the object: once it is set, the driving camera and panels below are
    // left alone.
    Show(startCutScene, true);
    return;
  }
  Show(VehicleCamera, true);
  Show(handler.GameplayPanel, true);
  Show(handler.WheelInput, true);
  // The door prompt is put away here because the drive begins with the objective, not at a stop.
  Show(handler.DoorHand, false);
  Show(handler.ObjectivePanel, true);
}

void LevelStartingScript::SetUpBusLooks(GameHandler& handler) {
  myController* bus = handler.currentBusController.Get();
  // Dirt needs both a controller and a body to paint; lacking either, the bus keeps its look.
  if (haveDirt && bus != nullptr && bus->busBody) {
    engine::Material& paint = bus->busBody->material();
    paint.SetFloat("_DirtAmount", kDirtAmount);
    paint.SetFloat("_Shine", kDirtyShine);
  }
  // Handed over whether or not there is a bus controller, unlike the dirt and the seated figures.
  // Without haveCrane the controller's own Crane is left untouched.
  if (haveCrane) handler.Crane = Crane;
  if (haveSittingPassenger && bus != nullptr)
    for (const auto& figure : bus->SittingPassengers) Show(figure, true);
}

void LevelStartingScript::Register(engine::Registry& registry) {
  using C = LevelStartingScript;
  // Each have... flag is registered apart from the objects it governs, so filling in a list such
  // as frontDoorPassenger has no effect until havePassengers is set too.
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

}  // namespace game
