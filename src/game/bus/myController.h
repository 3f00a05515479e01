#pragma once
// The bus component of one bus model: the scene objects that make up the bus for the game (door
// animators, cameras, walk routes and seats, lamps, tyre-change props, weather effects), the cabin
// equipment and the on/off state of each cabin function, and the bus's own behaviours: both doors,
// lowering and raising the body at stops, the brake assist of the on-screen brake, counting the
// seated passengers, complaints after hard collisions, the player's race finish and the bus's share
// of the tyre change. The driving itself belongs to the vehicle package (the active player vehicle).

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {
class Registry;
}

namespace game {

class SeatingLevel;
class TireChangeJack;
class TireChangeDrill;

class myController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // Below this speed (km/h, exclusive) the brake assist leaves the body alone.
  static constexpr float kBrakeAssistMinSpeed = 1.0f;
  // Above this speed (km/h, exclusive) a collision makes a passenger complain.
  static constexpr float kHardCollisionSpeed = 35.0f;
  // Suspension distance (metres) the lowering and raising start from.
  static constexpr float kBaseSuspension = 0.2f;
  // The raising routine's value: the suspension ends a centimetre above the base.
  static constexpr float kRaiseValue = -0.01f;

  // ---- Doors and cameras (set in the scene) ----
  engine::Ref<engine::Animator> DoorAnim;       // the middle door; triggers "Open" and "Close"
  engine::Ref<engine::Animator> FrontDoorAnim;  // the front door; same triggers
  ObjectRef PassengerCam;                       // shows the doors while passengers board or leave

  // ---- Cabin equipment (set in the scene; haveMeal is cleared by the meal switch) ----
  bool haveWifi = false;
  bool haveMeal = false;
  bool haveRadio = false;
  bool haveScreens = false;
  bool haveShades = false;
  bool haveAc = false;
  bool haveComfortableSeats = false;

  // ---- Cabin functions, on or off (all off at start; criuse is the cruise-control option) ----
  bool wifi = false;
  bool meal = false;
  bool radio = false;
  bool screen = false;
  bool shade = false;
  bool ac = false;
  bool seats = false;
  bool lights = false;
  bool mirror = false;
  bool criuse = false;
  bool map = false;

  // ---- Passengers (set in the scene) ----
  ObjectList sittingPos;             // seat points, one per passenger
  ObjectList movePos;                // start points of the walk out of the bus
  ObjectRef ArrowCanvas;             // direction arrows shown while passengers walk
  ObjectRef tracker;                 // read by no operation
  float downValue = 0.0f;            // metres the wheels' suspension travel shrinks when the bus is lowered
  ObjectList PassengerRoute;         // walk-in waypoints through the front door, outside to seat
  ObjectList PassengerRouteMidDoor;  // walk-in waypoints through the middle door
  ObjectList PassengerRouteExit;     // walk-out waypoints, walked from the last to the first
  ObjectList SittingPassengers;      // seated figures, hidden until the seat count shows them
  ObjectRef SteeringWheelCam;        // read by no operation

  // ---- Brakes and lamps ----
  float BreakForce = 0.0f;  // brake assist strength, per second (1/s)
  ObjectRef LeftIndicator;
  ObjectRef RightIndicator;
  ObjectRef BrakeLights;  // shown while the brake pedal is held
  bool LeftIndicatorStatus = false;
  bool RightIndicatorStatus = false;

  // ---- Level props (set in the scene) ----
  ObjectRef StartingCutScene;
  engine::Ref<engine::Renderer> busBody;  // material floats "_DirtAmount" and "_Shine"
  float dirtAmount = 0.0f;                // dirt level used by the bus wash
  ObjectRef SchoolBusText;
  ObjectRef RainEffect;
  ObjectRef SnowEffect;
  ObjectRef EnterInsideBus;  // read by no operation

  // ---- Tyre change (set in the scene) ----
  ObjectRef FlatTire;     // its Animator (disabled at start) plays the tyre's removal
  ObjectRef FlatTireCam;  // close camera on the wheel
  ObjectRef ExtraTire;    // the spare; its Animator (disabled at start) plays the fitting
  ObjectRef WashCam;
  engine::Ref<TireChangeJack> jackController;
  engine::Ref<TireChangeDrill> screwMachine;

  // ---- Cutscenes and driver ----
  ObjectRef PassengerDropCutScene;  // shown when the doors open in the mission's final area
  ObjectRef DropPassengerCamPos;    // pose PassengerCam takes at the level's end zone
  ObjectRef Driver;                 // hidden in the first-person view

  // ---- Doors ----
  // Sets "Open" on the front door, then on the middle door. The door state itself is the level
  // controller's (doorOpen); this only plays the animations.
  void OpenDoor();
  void CloseDoor();
  // Lowers the body by downValue over about a second (the suspension routine); a routine already
  // running is not stopped.
  void LowerTheBus();
  // Raises the body back to about 0.21 m of suspension over about a second.
  void UpperTheBus();

  // ---- Cabin ----
  // Toggles a cabin function by name: "Wifi", "AC", "Meal" (once per bus); others do nothing.
  void Switch(std::string type);
  void ShowAlertText(std::string msg);  // does nothing
  void EnterInCar();                    // does nothing

  // ---- Passengers ----
  // One passenger has taken a seat; when everyone of the front-door list sits, the level moves on.
  void ActivePassenger();
  // "PLEASE FOLLOW THE GREEN PATH ON MAP", closing by itself.
  void SendMessage();

  // ---- Tyre change ----
  void ChangeFlatTire();    // the removal plays
  void FlatTireDone();      // end of the removal clip
  void PlaceStupinyTire();  // the fitting plays
  void StupinyTireDone();   // end of the fitting clip
  void AllDone();           // ends the change 2 s (game time) later
  void TireChangeAllDone();

  // ---- Lifecycle ----
  void Awake() override;   // gives doors without an animator controller the standard bus door
  void Update() override;  // the brake assist
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  // The suspension routine: for about a second sets every wheel's suspension distance to
  // kBaseSuspension - t * value (t in seconds since the start).
  engine::Routine wait(float value);
  // This bus is the one the player drives (or carries no vehicle of its own).
  bool IsPlayerBus() const;
  void BrakeAssist();
  void RecordRaceFinish();
  void AllSeated(SeatingLevel& level);

  bool oneTime = false;  // the player's race finish has been recorded
  int a = 0;             // seat-taking events since the last reset
};

}  // namespace game
