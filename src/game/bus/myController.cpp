#include "game/bus/myController.h"

#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/BusDoorAnimation.h"
#include "game/bus/PassengerComplaints.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/bus/TireChangeZone.h"
#include "game/core/SaveData.h"
#include "game/level/CabinWheelMenu.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Enables the Animator on `object` (the tyre props keep theirs off until their clip should play).
void EnableAnimator(const engine::Ref<engine::GameObject>& object) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// The wheels the vehicle drives on: its own list once it has simulated, its wheel objects before.
std::vector<vehicle::VehicleWheel*> WheelsOf(const vehicle::VehicleController& vehicle) {
  std::vector<vehicle::VehicleWheel*> wheels;
  for (const auto& wheel : vehicle.wheels)
    if (wheel) wheels.push_back(wheel.Get());
  if (wheels.empty()) wheels = vehicle.gameObject().GetComponentsInChildren<vehicle::VehicleWheel>(true);
  return wheels;
}

// The gear button's direction: 0 forward, 2 reverse; -1 when the level has no gear button.
int GearDirection(const GameHandler& handler) {
  if (!handler.Gear) return -1;
  const auto* button = handler.Gear->GetComponent<vehicle::GearButton>();
  return button ? button->gearDirection : -1;
}

}  // namespace

void myController::Awake() {
  // A door without a working animator controller of its own (none, or the empty stand-in of a
  // name the game had not registered when the scene loaded) swings as a standard bus door.
  for (auto* door : {FrontDoorAnim.Get(), DoorAnim.Get()})
    if (door != nullptr && (!door->controller || door->controller->states.empty()))
      door->controller = BusDoorAnimation::Controller(engine());
}

// ---- Doors ----

void myController::OpenDoor() {
  if (FrontDoorAnim) FrontDoorAnim->SetTrigger("Open");
  if (DoorAnim) DoorAnim->SetTrigger("Open");
}

void myController::CloseDoor() {
  if (FrontDoorAnim) FrontDoorAnim->SetTrigger("Close");
  if (DoorAnim) DoorAnim->SetTrigger("Close");
}

void myController::LowerTheBus() { StartCoroutine(wait(downValue)); }

void myController::UpperTheBus() { StartCoroutine(wait(kRaiseValue)); }

engine::Routine myController::wait(float value) {
  // Each routine keeps its own clock; a second one started meanwhile writes too, frame by frame,
  // and whichever ends last leaves its value.
  float t = 0.0f;
  do {
    t += time().deltaTime();
    if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
      for (auto* wheel : WheelsOf(*vehicle)) wheel->suspensionDistance = kBaseSuspension - t * value;
    co_await engine::NextFrame();
  } while (t < 1.0f);
}

// ---- Cabin ----

void myController::Switch(std::string type) {
  if (type == "Wifi") {
    if (haveWifi) wifi = !wifi;
  } else if (type == "AC") {
    if (haveAc) ac = !ac;
  } else if (type == "Meal") {
    if (!haveMeal) return;
    if (meal) {
      meal = false;
    } else {
      // A meal is served once per bus.
      meal = true;
      haveMeal = false;
    }
  }
}

void myController::ShowAlertText(std::string /*msg*/) {}

void myController::EnterInCar() {}

// ---- Passengers ----

void myController::ActivePassenger() {
  for (const auto& figure : SittingPassengers) {
    if (!figure) break;  // an empty slot ends the showing; the count still goes on
    figure->SetActive(true);
  }
  ++a;
  auto* handler = GameHandler::Instance.Get();
  if (handler != nullptr && a == static_cast<int>(handler->passenger.size())) AllSeated();
}

void myController::AllSeated() {
  GameHandler& handler = *GameHandler::Instance;
  if (auto* menu = world().FindObjectOfType<CabinWheelMenu>(true))
    if (auto* item = menu->OptionItem(wheeloption::Door); item != nullptr && item->transform().childCount() > 1)
      item->transform().GetChild(1).gameObject().SetActive(true);  // the hint to close the doors
  if (auto* requests = handler.gameObject().GetComponent<PassengerComplaints>()) requests->RandomRequirment();
  Invoke([this] { SendMessage(); }, 4.0f);
  if (handler.CourtesyMode) {
    handler.AutomaticDoorClose();
    a = 0;  // every courtesy stop counts from the start again
  } else if (!handler.missionPassCutSceneArea) {
    Show(handler.PassengerListPanel, true);
  }
}

void myController::SendMessage() {
  if (auto* handler = GameHandler::Instance.Get())
    handler->GiveInstruction("PLEASE FOLLOW THE GREEN PATH ON MAP", true);
}

// ---- Brake assist, collisions, race finish ----

bool myController::IsPlayerBus() const {
  // Computer-driven buses may carry the same component; only the player's bus acts for the player.
  const auto* own = gameObject().GetComponent<vehicle::VehicleController>();
  return own == nullptr || own == vehicle::VehicleController::ActivePlayer(world());
}

void myController::Update() { BrakeAssist(); }

void myController::BrakeAssist() {
  auto* handler = GameHandler::Instance.Get();
  if (handler == nullptr || !handler->BreakBtn || !handler->BreakBtn->pressing || !IsPlayerBus()) return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle == nullptr || !(vehicle->speed > kBrakeAssistMinSpeed)) return;
  const int direction = GearDirection(*handler);
  if (direction != 0 && direction != 2) return;
  engine::Rigidbody* body = vehicle->body();
  if (body == nullptr) return;
  const glm::vec3 v = body->velocity();
  body->SetVelocity(v + (glm::vec3(0.0f) - v) * engine::math::Clamp01(BreakForce * time().deltaTime()));
}

void myController::OnCollisionEnter(const engine::Collision& /*collision*/) {
  if (!IsPlayerBus()) return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  auto* handler = GameHandler::Instance.Get();
  if (vehicle == nullptr || handler == nullptr || !(vehicle->speed > kHardCollisionSpeed)) return;
  if (auto* requests = handler->gameObject().GetComponent<PassengerComplaints>()) requests->Accident();
}

void myController::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("RaceFinish") && !oneTime && IsPlayerBus()) RecordRaceFinish();
}

void myController::RecordRaceFinish() {
  auto* handler = GameHandler::Instance.Get();
  if (handler == nullptr || !SaveData::Instance) return;
  const SaveData& record = *SaveData::Instance;
  // A finish past the table's rows (or an avatar the level lacks) still counts, without a row.
  const auto i = static_cast<size_t>(handler->racerReached);
  if (handler->racerReached >= 0 && i < handler->RaceerNames.size() && handler->RaceerNames[i])
    handler->RaceerNames[i]->text = record.profileName;
  const auto avatar = static_cast<size_t>(record.avatarId);
  if (handler->racerReached >= 0 && i < handler->RacersAvatar.size() && handler->RacersAvatar[i] &&
      record.avatarId >= 0 && avatar < handler->avatars.size())
    handler->RacersAvatar[i]->sprite = handler->avatars[avatar];
  ++handler->racerReached;
  oneTime = true;
}

// ---- Tyre change ----

void myController::ChangeFlatTire() {
  EnableAnimator(FlatTire);
  if (auto* handler = GameHandler::Instance.Get()) Show(handler->ChangeTireBtn, false);
}

void myController::FlatTireDone() {
  auto* handler = GameHandler::Instance.Get();
  if (handler == nullptr) return;
  handler->flatTireChanged = true;
  Show(handler->ChangeTireBtn, true);
}

void myController::PlaceStupinyTire() {
  EnableAnimator(ExtraTire);
  if (auto* handler = GameHandler::Instance.Get()) Show(handler->ChangeTireBtn, false);
}

void myController::StupinyTireDone() {
  auto* handler = GameHandler::Instance.Get();
  if (handler == nullptr) return;
  handler->flatTireChanged = true;
  Show(handler->JackBtn, true);
}

void myController::AllDone() {
  Invoke([this] { TireChangeAllDone(); }, 2.0f);
}

void myController::TireChangeAllDone() {
  if (screwMachine) screwMachine->gameObject().SetActive(false);
  if (jackController) jackController->gameObject().SetActive(false);
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle != nullptr) vehicle->engineRunning = true;
  auto* handler = GameHandler::Instance.Get();
  if (handler != nullptr) {
    Show(handler->ObjectivePanel, true);
    if (handler->ObjectiveTxt) handler->ObjectiveTxt->text = "TIRE HAS BEEN CHANGED NOW YOU CAN MOVE AHEAD";
  }
  if (vehicle != nullptr)
    if (auto* body = vehicle->body()) body->constraints = engine::RigidbodyConstraints::None;
  Show(FlatTire, false);
  Show(FlatTireCam, false);
  Show(ExtraTire, false);
  if (handler != nullptr) {
    Show(handler->GameplayPanel, true);
    Show(handler->WheelInput, true);
    Show(handler->ChangeTireUi, false);
  }
  if (auto* zone = world().FindObjectOfType<TireChangeZone>(true)) zone->HideCones();
  if (jackController) jackController->ShowGoodWheel();
  // The wheel camera replaced the driving camera, which is hidden now and so found among all.
  if (auto* camera = world().FindObjectOfType<vehicle::VehicleCamera>(true)) camera->gameObject().SetActive(true);
}

}  // namespace game
