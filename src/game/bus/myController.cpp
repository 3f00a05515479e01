/*
 * Runs a bus's own behaviour around the vehicle package: door triggers, suspension travel at
 * stops, cabin switches, seat counting, brake assist, race finish and tyre change. Level objects
 * are looked up at the moment of use and may be absent, in which case the step that needs them is
 * skipped. The brake assist and the physics callbacks act only when this bus is the player's,
 * because they work on the active player vehicle. The tyre change runs as separate calls in order:
 * ChangeFlatTire, FlatTireDone, PlaceStupinyTire, StupinyTireDone, then AllDone, which finishes it
 * after a delay.
 */
#include "game/bus/myController.h"

#include <utility>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/BusDoorAnimation.h"
#include "game/bus/CabinWheelMenu.h"
#include "game/bus/DrivingControls.h"
#include "game/bus/PassengerComplaints.h"
#include "game/bus/RaceFinishTable.h"
#include "game/bus/SeatingLevel.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/bus/TireChangeZone.h"
#include "game/bus/TyreChangeLevel.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/frontend/ProfileManager.h"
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
  // Empty slots were skipped above, so a list holding nothing but empty slots also falls back to
  // the search through the child objects.
  if (wheels.empty()) wheels = vehicle.gameObject().GetComponentsInChildren<vehicle::VehicleWheel>(true);
  return wheels;
}

// The gear button's direction: 0 forward, 2 reverse; -1 when the level has no gear button.
int GearDirection(const DrivingControls& controls) {
  // The -1 matches neither direction that BrakeAssist accepts, so a level without a gear button
  // gets no assist.
  const auto* button = controls.gearButton();
  return button ? button->gearDirection : -1;
}

void ShowOnLevel(const engine::World& world, TyreScreen screen, bool shown) {
  if (TyreChangeLevel* level = LevelLink::Find<TyreChangeLevel>(world)) level->ShowTyreScreen(screen, shown);
}

}  // namespace

// A door reference that is not set is skipped here and in OpenDoor and CloseDoor, so a bus may
// have a single door.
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

// With a downValue of 0.1 the suspension passes 0.15 m after half a second and ends near 0.1 m.
void myController::LowerTheBus() { StartCoroutine(wait(downValue)); }

void myController::UpperTheBus() { StartCoroutine(wait(kRaiseValue)); }

engine::Routine myController::wait(float value) {
  // Each routine keeps its own clock; a second one started meanwhile writes too, frame by frame,
  // and whichever ends last leaves its value.
  float t = 0.0f;
  // The clock advances before each write, so the last pass writes with t at 1 or just past it and
  // the full travel is reached at any frame rate. Frames of 0.3 s give t = 0.3, 0.6, 0.9 and 1.2,
  // ending at 1.2 times the value.
  do {
    t += time().deltaTime();
    // Looked up again on each pass, since the active vehicle may change while the routine waits;
    // without one the clock still runs out.
    if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
      for (auto* wheel : WheelsOf(*vehicle)) wheel->suspensionDistance = kBaseSuspension - t * value;
    co_await engine::NextFrame();
  } while (t < 1.0f);
}

// ---- Cabin ----

void myController::Switch(std::string type) {
  // Names must match exactly, including case. Without the equipment the flag keeps its present
  // value.
  if (type == "Wifi") {
    if (haveWifi) wifi = !wifi;
  } else if (type == "AC") {
    if (haveAc) ac = !ac;
  } else if (type == "Meal") {
    // Serving clears haveMeal, so the next "Meal" call stops here and meal stays on.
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
  // Each call shows the list up to its first empty slot, not one figure per passenger; the number
  // seated is tracked by the counter alone.
  for (const auto& figure : SittingPassengers) {
    if (!figure) break;  // an empty slot ends the showing; the count still goes on
    figure->SetActive(true);
  }
  ++a;
  SeatingLevel* level = LevelLink::Find<SeatingLevel>(world());
  // The test is for equality, so the level moves on at the exact count: with a boarding count of 5
  // the fifth call triggers it and a sixth does not. Outside courtesy levels the counter is not
  // reset here.
  if (level != nullptr && a == level->boardingCount()) AllSeated(*level);
}

void myController::AllSeated(SeatingLevel& level) {
  if (auto* menu = world().FindObjectOfType<CabinWheelMenu>(true))
    if (auto* item = menu->OptionItem(wheeloption::Door); item != nullptr && item->transform().childCount() > 1)
      item->transform().GetChild(1).gameObject().SetActive(true);  // the hint to close the doors
  if (auto* requests = LevelLink::Find<PassengerComplaints>(world())) requests->RandomRequirment();
  // The level is searched for when the delay ends, not now, so SendMessage does nothing if there
  // is none by then.
  Invoke([this] { SendMessage(); }, 4.0f);
  if (level.courtesyLevel()) {
    level.AutomaticDoorClose();
    a = 0;  // every courtesy stop counts from the start again
  } else if (!level.inMissionCutScene()) {
    level.ShowPassengerList();
  }
}

void myController::SendMessage() {
  if (SeatingLevel* level = LevelLink::Find<SeatingLevel>(world()))
    level->GiveInstruction("PLEASE FOLLOW THE GREEN PATH ON MAP", true);
}

// ---- Brake assist, collisions, race finish ----

bool myController::IsPlayerBus() const {
  // Computer-driven buses may carry the same component; only the player's bus acts for the player.
  const auto* own = gameObject().GetComponent<vehicle::VehicleController>();
  // A bus with no vehicle component of its own counts as the player's. One that has a component
  // must be the active player vehicle, so it fails the test while no player vehicle is active.
  return own == nullptr || own == vehicle::VehicleController::ActivePlayer(world());
}

void myController::Update() { BrakeAssist(); }

void myController::BrakeAssist() {
  const DrivingControls* controls = LevelLink::Find<DrivingControls>(world());
  const vehicle::PedalButton* brake = controls != nullptr ? controls->brakePedal() : nullptr;
  // Without the player check, each computer-driven bus carrying this component would slow the
  // player's body once more per frame.
  if (brake == nullptr || !brake->pressing || !IsPlayerBus()) return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // Exactly 1 km/h is already left alone, so the assist does not work on a bus that is practically
  // standing.
  if (vehicle == nullptr || !(vehicle->speed > kBrakeAssistMinSpeed)) return;
  const int direction = GearDirection(*controls);
  // Any gear direction other than forward or reverse leaves the braking to the vehicle itself.
  if (direction != 0 && direction != 2) return;
  engine::Rigidbody* body = vehicle->body();
  if (body == nullptr) return;
  const glm::vec3 v = body->velocity();
  // Moves the whole velocity, vertical part included, a fraction of the way to zero. With
  // BreakForce 2 and a 0.02 s frame the fraction is 0.04, so 10 m/s becomes 9.6. The clamp stops a
  // long frame or a large force at zero instead of pushing the bus backwards.
  body->SetVelocity(v + (glm::vec3(0.0f) - v) * engine::math::Clamp01(BreakForce * time().deltaTime()));
}

void myController::OnCollisionEnter(const engine::Collision& /*collision*/) {
  if (!IsPlayerBus()) return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // Exactly 35 km/h is not yet a hard collision. The speed is the vehicle's value at the time of
  // this callback, not the impact speed from the collision data.
  if (vehicle == nullptr || !(vehicle->speed > kHardCollisionSpeed)) return;
  if (auto* requests = LevelLink::Find<PassengerComplaints>(world())) requests->Accident();
}

void myController::OnTriggerEnter(engine::Collider& other) {
  // The oneTime test keeps a second crossing of the finish from taking another row of the table.
  if (other.gameObject().CompareTag("RaceFinish") && !oneTime && IsPlayerBus()) RecordRaceFinish();
}

void myController::RecordRaceFinish() {
  RaceFinishTable* table = LevelLink::Find<RaceFinishTable>(world());
  // Returning before oneTime is set leaves the finish open, so a later crossing can still record
  // it.
  if (table == nullptr || !SaveData::Instance) return;
  const SaveData& record = *SaveData::Instance;
  // A finish past the table's rows (or an avatar the level lacks) still counts, without a row.
  const FinishRow row = table->TakeFinishRow();
  // A driver who never named the profile shows as the matchmaking showed them.
  if (row.name != nullptr)
    row.name->text = record.profileName.empty() ? ProfileManager::kDefaultName : record.profileName;
  // When the table has no picture for this avatar id, the row keeps the sprite it already shows.
  if (row.avatar != nullptr)
    if (auto picture = table->Avatar(record.avatarId)) row.avatar->sprite = std::move(picture);
  oneTime = true;
}

// ---- Tyre change ----

void myController::ChangeFlatTire() {
  // The button is hidden while the removal plays; FlatTireDone brings it back for the fitting
  // step.
  EnableAnimator(FlatTire);
  ShowOnLevel(world(), TyreScreen::ChangeTireBtn, false);
}

void myController::FlatTireDone() {
  TyreChangeLevel* level = LevelLink::Find<TyreChangeLevel>(world());
  if (level == nullptr) return;
  // StupinyTireDone marks the level too, so this call is made twice in a full tyre change.
  level->MarkFlatTireChanged();
  level->ShowTyreScreen(TyreScreen::ChangeTireBtn, true);
}

void myController::PlaceStupinyTire() {
  EnableAnimator(ExtraTire);
  // The same button goes away for the fitting, but StupinyTireDone follows with the jack button
  // instead.
  ShowOnLevel(world(), TyreScreen::ChangeTireBtn, false);
}

void myController::StupinyTireDone() {
  // The spare is a sound tyre: the wheel the blast flattened has its full radius and grip again.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()))
    if (!vehicle->wheels.empty() && vehicle->wheels[0]) vehicle->wheels[0]->deflated = false;
  // The wheel is restored before this lookup, so it is repaired even when no tyre-change level is
  // found.
  TyreChangeLevel* level = LevelLink::Find<TyreChangeLevel>(world());
  if (level == nullptr) return;
  level->MarkFlatTireChanged();
  level->ShowTyreScreen(TyreScreen::JackBtn, true);
}

void myController::AllDone() {
  // The delay leaves the finished wheel on view for two seconds before the props and the close
  // camera go.
  Invoke([this] { TireChangeAllDone(); }, 2.0f);
}

void myController::TireChangeAllDone() {
  if (screwMachine) screwMachine->gameObject().SetActive(false);
  if (jackController) jackController->gameObject().SetActive(false);
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // Vehicle and level are each tested on their own, so if one is absent the steps for the other
  // and for the props still run.
  if (vehicle != nullptr) vehicle->engineRunning = true;
  TyreChangeLevel* level = LevelLink::Find<TyreChangeLevel>(world());
  if (level != nullptr) {
    level->ShowTyreScreen(TyreScreen::ObjectivePanel, true);
    level->SetObjective("TIRE HAS BEEN CHANGED NOW YOU CAN MOVE AHEAD");
  }
  if (vehicle != nullptr)
    if (auto* body = vehicle->body()) body->constraints = engine::RigidbodyConstraints::None;
  Show(FlatTire, false);
  Show(FlatTireCam, false);
  Show(ExtraTire, false);
  // The driving screens come back before the tyre-change screen is taken down.
  if (level != nullptr) {
    level->ShowTyreScreen(TyreScreen::GameplayPanel, true);
    level->ShowTyreScreen(TyreScreen::WheelInput, true);
    level->ShowTyreScreen(TyreScreen::ChangeTireUi, false);
  }
  if (auto* zone = world().FindObjectOfType<TireChangeZone>(true)) zone->HideCones();
  // The jack's object was deactivated above, but the reference still reaches its component, so the
  // call goes through.
  if (jackController) jackController->ShowGoodWheel();
  // The wheel camera replaced the driving camera, which is hidden now and so found among all.
  if (auto* camera = world().FindObjectOfType<vehicle::VehicleCamera>(true)) camera->gameObject().SetActive(true);
}

void myController::Register(engine::Registry& registry) {
  using C = myController;
  // The strings are the names used from outside, so renaming a member here should leave its string
  // alone. The private oneTime and a are not registered and start at false and 0.
  registry.Add<C>("myController")
      .Field("DoorAnim", &C::DoorAnim)
      .Field("FrontDoorAnim", &C::FrontDoorAnim)
      .Field("PassengerCam", &C::PassengerCam)
      .Field("haveWifi", &C::haveWifi)
      .Field("haveMeal", &C::haveMeal)
      .Field("haveRadio", &C::haveRadio)
      .Field("haveScreens", &C::haveScreens)
      .Field("haveShades", &C::haveShades)
      .Field("haveAc", &C::haveAc)
      .Field("haveComfortableSeats", &C::haveComfortableSeats)
      .Field("wifi", &C::wifi)
      .Field("meal", &C::meal)
      .Field("radio", &C::radio)
      .Field("screen", &C::screen)
      .Field("shade", &C::shade)
      .Field("ac", &C::ac)
      .Field("seats", &C::seats)
      .Field("lights", &C::lights)
      .Field("mirror", &C::mirror)
      .Field("criuse", &C::criuse)
      .Field("map", &C::map)
      .Field("sittingPos", &C::sittingPos)
      .Field("movePos", &C::movePos)
      .Field("ArrowCanvas", &C::ArrowCanvas)
      .Field("tracker", &C::tracker)
      .Field("downValue", &C::downValue)
      .Field("PassengerRoute", &C::PassengerRoute)
      .Field("PassengerRouteMidDoor", &C::PassengerRouteMidDoor)
      .Field("PassengerRouteExit", &C::PassengerRouteExit)
      .Field("SittingPassengers", &C::SittingPassengers)
      .Field("SteeringWheelCam", &C::SteeringWheelCam)
      .Field("BreakForce", &C::BreakForce)
      .Field("LeftIndicator", &C::LeftIndicator)
      .Field("RightIndicator", &C::RightIndicator)
      .Field("BrakeLights", &C::BrakeLights)
      .Field("LeftIndicatorStatus", &C::LeftIndicatorStatus)
      .Field("RightIndicatorStatus", &C::RightIndicatorStatus)
      .Field("StartingCutScene", &C::StartingCutScene)
      .Field("busBody", &C::busBody)
      .Field("dirtAmount", &C::dirtAmount)
      .Field("SchoolBusText", &C::SchoolBusText)
      .Field("RainEffect", &C::RainEffect)
      .Field("SnowEffect", &C::SnowEffect)
      .Field("EnterInsideBus", &C::EnterInsideBus)
      .Field("FlatTire", &C::FlatTire)
      .Field("FlatTireCam", &C::FlatTireCam)
      .Field("ExtraTire", &C::ExtraTire)
      .Field("WashCam", &C::WashCam)
      .Field("jackController", &C::jackController)
      .Field("screwMachine", &C::screwMachine)
      .Field("PassengerDropCutScene", &C::PassengerDropCutScene)
      .Field("DropPassengerCamPos", &C::DropPassengerCamPos)
      .Field("Driver", &C::Driver)
      .Op("OpenDoor", &C::OpenDoor)
      .Op("CloseDoor", &C::CloseDoor)
      .Op("LowerTheBus", &C::LowerTheBus)
      .Op("UpperTheBus", &C::UpperTheBus)
      .Op("Switch", &C::Switch)
      .Op("ShowAlertText", &C::ShowAlertText)
      .Op("ActivePassenger", &C::ActivePassenger)
      .Op("SendMessage", &C::SendMessage)
      .Op("EnterInCar", &C::EnterInCar)
      .Op("ChangeFlatTire", &C::ChangeFlatTire)
      .Op("FlatTireDone", &C::FlatTireDone)
      .Op("PlaceStupinyTire", &C::PlaceStupinyTire)
      .Op("StupinyTireDone", &C::StupinyTireDone)
      .Op("AllDone", &C::AllDone)
      .Op("TireChangeAllDone", &C::TireChangeAllDone);
}

}  // namespace game
