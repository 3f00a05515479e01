#pragma once
// A drivable road vehicle on the physics engine: the object's Rigidbody is the chassis, the
// colliders on the object and its children are its shape, and the VehicleWheel objects below it
// are its wheel colliders (a ray from each mount finds the road; spring, damper and tyre forces
// act on the chassis there). The vehicle turns the driver's controls into the wheels' motor and
// brake torque and steer angle, and adds what the wheels do not: air drag, rolling resistance and
// the drag of a flat tyre. Tuned by default for a 12 m city bus of about 13 t on four or six wheels.
//
// The drive: an engine with a torque curve and a power limit, an automatic or semi-automatic
// gearbox with reverse and neutral, air drag and rolling resistance, brakes and a hand brake,
// steering whose lock narrows with speed, a fuel tank that the throttle empties.
//
// Drivers fill `controls` (VehicleControls) every physics step; the vehicle reads it in its step.
// With canControl false the controls are ignored (nothing pressed, hand brake on); with the engine
// off or the tank dry the wheels get no drive (brakes and steering still work).
//
// Forward is the object's +Z, right +X, up +Y.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/VehicleControls.h"

namespace engine {
class Registry;
class Rigidbody;
class World;
}  // namespace engine

namespace vehicle {

class VehicleWheel;

enum class GearboxMode {
  Automatic = 0,      // the box changes the forward gears; the player driver also selects reverse
                      // when the brake is held at a standstill, and drives back with the brake
  SemiAutomatic = 1,  // drive, reverse and neutral are chosen by the driver or the game (the gear
                      // button); the forward gears still change by themselves
};

class VehicleController : public engine::Component {
 public:
  // --- Flags and figures the game reads and sets ---
  bool engineRunning = false;  // the engine turns; with it off the vehicle gives no drive
  bool canControl = true;      // the driver's controls reach the vehicle
  // km/h, forward or back (never negative). Written every physics step from the body while the
  // vehicle has a Rigidbody and wheels; a vehicle without wheels keeps what it is given.
  float speed = 0.0f;
  float maxspeed = 220.0f;  // km/h; the engine gives no drive above it (cruise control lowers it)
  float fuelTank = 100.0f;  // fuel units left
  float fuelCapacity = 100.0f;

  // --- Driving inputs (filled by a driver each step) ---
  VehicleControls controls;

  // --- Wheels: the order game code indexes (index 0 is the first wheel, the front left on the
  // buses). Empty: filled at the first step with every VehicleWheel below the vehicle, in
  // hierarchy order. ---
  std::vector<engine::Ref<VehicleWheel>> wheels;

  // --- Engine ---
  float maxEngineTorque = 1100.0f;  // N m at peakTorqueRpm
  float maxEnginePower = 180.0f;    // kW; drive force is limited to power / speed
  float idleRpm = 600.0f;
  float peakTorqueRpm = 1300.0f;
  float maxEngineRpm = 2300.0f;  // the automatic box shifts up before this, torque fades past it
  float engineBraking = 0.04f;   // share of the peak torque held back with the throttle closed

  // --- Gearbox ---
  GearboxMode gearbox = GearboxMode::Automatic;
  std::vector<float> gearRatios{3.4f, 2.0f, 1.4f, 1.0f, 0.78f};  // forward gears, first first
  float reverseRatio = 3.6f;
  float finalDrive = 4.1f;
  float shiftUpRpm = 2000.0f;    // the box changes up here...
  float shiftDownRpm = 1000.0f;  // ...and down here
  float shiftTime = 0.4f;        // seconds without drive while a gear changes
  int currentGear = 0;           // -1 reverse, 0 first forward gear, 1 second, ...
  bool neutral = false;          // no drive reaches the wheels whatever the gear

  // --- Resistance ---
  float airDragArea = 4.5f;          // drag coefficient times frontal area, m^2
  float rollingResistance = 0.012f;  // share of the weight that holds the vehicle back
  float airDensity = 1.2f;           // kg/m^3

  // --- Brakes ---
  float brakeForce = 52000.0f;      // N at the road, shared by the braked wheels, at a full pedal
  float handbrakeForce = 30000.0f;  // N, shared by the hand-braked wheels

  // --- Steering ---
  float maxSteerAngle = 38.0f;         // degrees at the steered wheels, at a standstill
  float highSpeedSteerAngle = 8.0f;    // degrees at highSpeedSteerSpeed and above
  float highSpeedSteerSpeed = 100.0f;  // km/h
  float steerSpeed = 90.0f;            // degrees per second the wheels turn toward the asked angle

  // --- Fuel ---
  float fuelPerSecondAtFullThrottle = 0.08f;  // units per second with the throttle floored
  float idleFuelPerSecond = 0.002f;           // units per second with the engine running at idle

  // --- Chassis ---
  // Centre of mass in the object's space (metres): low, so the bus leans in bends but stays up.
  glm::vec3 centerOfMass{0.0f, 0.8f, 0.0f};
  // How much of the tyres' side force tips the body (0 none, 1 all): the bus leans, no more.
  // Given to every wheel each step.
  float rollInfluence = 0.25f;

  // --- State (read only, written each step) ---
  // The controls the last step acted on (after canControl; with the gear request it carried out).
  VehicleControls appliedControls;
  float engineRpm = 0.0f;
  float throttleInput = 0.0f;  // the throttle, brake and steer the vehicle applied last step
  float brakeInput = 0.0f;
  float steerInput = 0.0f;
  int direction = 1;          // +1 driving forward, -1 in reverse (by the gear)
  float forwardSpeed = 0.0f;  // m/s along the vehicle's forward, negative going back

  // The vehicle the player drives: the one that became active (or was made the player's) last
  // among those active in the scene. Null when there is none.
  static VehicleController* ActivePlayer(engine::World& world);
  // Makes this the vehicle ActivePlayer returns (a garage switching buses).
  void MakeActivePlayer();

  // The chassis: the Rigidbody on this object (velocity, angularVelocity, isKinematic,
  // constraints). Null if the object has none.
  engine::Rigidbody* body() const;
  // Stops the chassis dead and makes it kinematic, so nothing moves it until the game lets go
  // (a stop, a trigger or a panel holding the bus). Nothing without a chassis.
  void HoldStill();
  // Changes gear at once: -1 reverse, 0 first forward gear, up to the last forward gear (clamped).
  // The game's drive/reverse switch calls it. Clears nothing else (neutral stays as it is).
  void ShiftTo(int gear);
  void SetGearboxMode(GearboxMode mode) { gearbox = mode; }
  // Speed in km/h along the vehicle's forward, negative when going back.
  float SignedSpeed() const { return forwardSpeed * 3.6f; }
  // The steering lock at the current speed, degrees.
  float SteerLimit() const;
  // Fills the tank up to its capacity (or by `amount` units when given a positive amount).
  void Refuel(float amount = -1.0f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Register(engine::Registry& registry);

 private:
  // The per-step side; a copy of the component (Instantiate) starts without a hook.
  struct Simulation {
    Simulation() = default;
    Simulation(const Simulation&) {}
    Simulation& operator=(const Simulation&) { return *this; }
    std::vector<VehicleWheel*> wheels;  // the live wheels this step, in `wheels` order
    int hook = 0;
    bool bound = false;       // has a simulated chassis and wheels this step
    bool active = false;      // and is moved by them (not kinematic)
    float steerAngle = 0.0f;  // degrees the steered wheels stand at
    float shiftTimer = 0.0f;  // seconds left of a gear change
  };

  void BeforeWheels(float seconds);
  void BeforeMove(float seconds);
  void AfterStep(float seconds);
  bool CollectWheels();
  VehicleControls EffectiveControls() const;
  void ApplyControls(const VehicleControls& c, float seconds);
  void ApplyResistance(float seconds);
  void BurnFuel(float throttle, float seconds);
  void PoseWheels();
  void Unhook();
  float DriveRadius() const;

  long long enabledFrame_ = -1;  // activation stamp; the highest wins in ActivePlayer
  Simulation sim_;
};

}  // namespace vehicle
