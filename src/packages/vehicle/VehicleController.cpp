/*
 * Turns the requested controls into wheel torques, steering angles and resistance impulses, and
 * reads the resulting speeds back from the rigidbody. OnEnable installs three step hooks:
 * BeforeWheels settles controls, fuel, gear and torques, BeforeMove adds drag, and AfterStep
 * measures speed and poses the wheels. Steering, shifting and the limiter therefore work with the
 * speeds measured after the previous step. The sim_ state links the hooks: bound means a body and
 * wheels were found for this step, active means the physics also moves that body.
 */
#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/Drivetrain.h"
#include "packages/vehicle/VehicleWheel.h"

namespace vehicle {

namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kTwoPi = 6.2831853f;
// Below this speed (m/s) resistances fade out, so they never push a vehicle at rest.
constexpr float kStillSpeed = 0.5f;

glm::vec3 Forward(const engine::Transform& t) { return t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

}  // namespace

// --- The player's vehicle ----------------------------------------------------------------

VehicleController* VehicleController::ActivePlayer(engine::World& world) {
  VehicleController* best = nullptr;
  // Ties within one frame go to the later attached vehicle, like a later activation call would.
  for (VehicleController* v : world.FindObjectsOfType<VehicleController>())
    if (v->isActiveAndEnabled() && (best == nullptr || v->enabledFrame_ >= best->enabledFrame_)) best = v;
  return best;
}

// Stamps this vehicle one above both the current frame and the highest stamp found. At frame 100,
// with others at 40 and 101, it gets 102, so a vehicle enabled at frame 101 does not displace it,
// but one enabled at 103 does.
void VehicleController::MakeActivePlayer() {
  long long highest = time().frameCount();
  for (VehicleController* v : world().FindObjectsOfType<VehicleController>(true))
    highest = std::max(highest, v->enabledFrame_);
  enabledFrame_ = highest + 1;
  world().MarkChanged();  // whoever keeps the player's vehicle looks again
}

engine::Rigidbody* VehicleController::body() const { return gameObject().GetComponent<engine::Rigidbody>(); }

void VehicleController::HoldStill() {
  engine::Rigidbody* chassis = body();
  if (chassis == nullptr) return;
  chassis->SetVelocity(glm::vec3(0.0f));
  chassis->SetAngularVelocity(glm::vec3(0.0f));
  chassis->isKinematic = true;
}

void VehicleController::ShiftTo(int gear) {
  // The highest gear index is one below the number of ratios: with five, asking for 9 gives 4 and
  // asking for -3 gives -1, reverse. An empty list leaves only -1 and 0.
  const int last = std::max(0, static_cast<int>(gearRatios.size()) - 1);
  currentGear = std::clamp(gear, -1, last);
  direction = currentGear < 0 ? -1 : 1;
}

float VehicleController::SteerLimit() const {
  // Blends linearly over km/h: with 40 degrees at rest, 10 at a highSpeedSteerSpeed of 80 and a
  // speed of 60, t is 0.75 and the limit 17.5. A setting of zero skips the division and gives the
  // high-speed angle throughout.
  const float t = highSpeedSteerSpeed > 0.0f ? std::clamp(speed / highSpeedSteerSpeed, 0.0f, 1.0f) : 1.0f;
  return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * t;
}

void VehicleController::Refuel(float amount) {
  // Zero or a negative amount fills the tank up completely; it is not ignored.
  fuelTank = amount > 0.0f ? std::min(fuelCapacity, fuelTank + amount) : fuelCapacity;
}

// --- Lifecycle ----------------------------------------------------------------------------

void VehicleController::Awake() {
  if (engine::Rigidbody* rb = body()) rb->SetCenterOfMass(centerOfMass);
}

void VehicleController::OnEnable() {
  enabledFrame_ = time().frameCount();
  // A non-zero handle means the hooks are already installed; a second set would run each step
  // twice. They capture this, so Unhook has to remove them before the object goes away.
  if (sim_.hook != 0) return;
  engine::PhysicsWorld::StepHooks hooks;
  hooks.beforeWheels = [this](float s) { BeforeWheels(s); };
  hooks.beforeMove = [this](float s) { BeforeMove(s); };
  hooks.afterStep = [this](float s) { AfterStep(s); };
  sim_.hook = engine().physics().AddStepHook(std::move(hooks));
}

void VehicleController::OnDisable() { Unhook(); }
void VehicleController::OnDestroy() { Unhook(); }

void VehicleController::Unhook() {
  if (sim_.hook != 0) engine().physics().RemoveStepHook(sim_.hook);
  sim_.hook = 0;
  sim_.active = false;
  sim_.bound = false;
}

// --- One physics step ---------------------------------------------------------------------

bool VehicleController::CollectWheels() {
  // The list is filled from the children only while it is empty, so a wheel added later to a
  // filled list is not picked up.
  if (wheels.empty())
    for (VehicleWheel* w : gameObject().GetComponentsInChildren<VehicleWheel>(true)) wheels.emplace_back(w);
  sim_.wheels.clear();
  for (const auto& ref : wheels) {
    VehicleWheel* w = ref.Get();
    if (w != nullptr && w->isActiveAndEnabled()) sim_.wheels.push_back(w);
  }
  return !sim_.wheels.empty();
}

void VehicleController::BeforeWheels(float seconds) {
  sim_.active = false;
  sim_.bound = false;
  engine::Rigidbody* rb = body();
  if (rb == nullptr || !rb->isActiveAndEnabled() || !CollectWheels()) return;
  const VehicleControls c = EffectiveControls();
  appliedControls = c;
  controls.gear = GearRequest::None;  // carried out below, once
  // Before the kinematic test, so a held vehicle still uses fuel, and before ApplyControls, so a
  // tank that runs dry cuts the drive in the same step.
  BurnFuel(c.throttle, seconds);
  sim_.bound = true;
  // A held (kinematic) body is moved by the game, not by its wheels.
  if (rb->isKinematic || rb->mass <= 0.0f) return;
  sim_.active = true;
  ApplyControls(c, seconds);
}

void VehicleController::BeforeMove(float seconds) {
  // With this step's contact of the wheels, as the tyres meet the road.
  if (sim_.active) ApplyResistance(seconds);
}

void VehicleController::AfterStep(float) {
  if (!sim_.bound) return;
  // Held bodies too: a bus the game holds still reads 0 km/h.
  const glm::vec3 velocity = body()->velocity();
  // Signed and in m/s, while speed is unsigned and in km/h: reversing straight at 5 m/s gives -5
  // here and 18 there.
  forwardSpeed = glm::dot(velocity, Forward(transform()));
  speed = glm::length(velocity) * kMsToKmh;
  if (sim_.active) PoseWheels();
}

VehicleControls VehicleController::EffectiveControls() const {
  VehicleControls c;
  // The driver's own throttle, brake and steer are not looked at here. BeforeWheels clears the
  // stored gear request all the same, so one made while locked is dropped, not saved.
  if (!canControl) {
    c.handbrake = true;  // parked while nobody may drive
    return c;
  }
  c = controls;
  c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
  c.brake = std::clamp(c.brake, 0.0f, 1.0f);
  c.steer = std::clamp(c.steer, -1.0f, 1.0f);
  return c;
}

float VehicleController::DriveRadius() const {
  float sum = 0.0f;
  int n = 0;
  for (const VehicleWheel* w : sim_.wheels)
    if (w->powered) {
      sum += w->EffectiveRadius();
      ++n;
    }
  return n > 0 ? sum / static_cast<float>(n) : 0.5f;
}

void VehicleController::ApplyControls(const VehicleControls& c, float seconds) {
  Drivetrain::ApplyRequest(*this, c.gear);
  direction = currentGear < 0 ? -1 : 1;
  throttleInput = c.throttle;
  brakeInput = c.brake;
  steerInput = c.steer;

  // Steering: the wheels turn toward the asked angle at steerSpeed, within the lock for this speed.
  const float limit = SteerLimit();
  const float wanted = c.steer * limit;
  const float step = steerSpeed * seconds;
  // The inner clamp limits the rate, the outer one the angle. With a step of 2 degrees, 10 moves
  // to 12 on the way to 30. From 30 with the limit now at 20, the inner gives 28 and the outer
  // cuts it to 20.
  sim_.steerAngle = std::clamp(std::clamp(wanted, sim_.steerAngle - step, sim_.steerAngle + step), -limit, limit);

  // Engine and gearbox.
  const float radius = DriveRadius();
  // Speed over the rolling circumference gives turns per second, times 60 per minute: 10 m/s on a
  // 0.5 m radius is about 191 rpm. It keeps the sign of forwardSpeed, hence the fabs for
  // AutoShift.
  const float wheelRpm = forwardSpeed / (kTwoPi * radius) * 60.0f;
  // No automatic shift is considered until the last one has run out. The drives flag below is
  // false while the timer is positive, so a shift interrupts the pull for shiftTime.
  if (sim_.shiftTimer > 0.0f) {
    sim_.shiftTimer -= seconds;
  } else if (Drivetrain::AutoShift(*this, std::fabs(wheelRpm) * Drivetrain::OverallRatio(*this))) {
    sim_.shiftTimer = shiftTime;
  }
  engineRpm = Drivetrain::EngineRpm(*this, wheelRpm, c.throttle);
  const bool drives = engineRunning && fuelTank > 0.0f && sim_.shiftTimer <= 0.0f;
  // The limiter closes the throttle over the last 2 km/h below the top speed.
  const float limiter = std::clamp((maxspeed - speed) / 2.0f, 0.0f, 1.0f);
  // The limiter scales only the throttle given to WheelForce: with maxspeed 80, a speed of 79
  // halves it and 80 or more shuts it.
  float force = drives ? Drivetrain::WheelForce(*this, engineRpm, c.throttle * limiter, radius) : 0.0f;
  // With the throttle closed a running engine in gear holds the bus back, less as it slows.
  const float along = forwardSpeed * static_cast<float>(direction);
  // The force is negative relative to the selected direction, and motorTorque multiplies by
  // direction again, so in reverse it comes out forward. A vehicle rolling against its gear has a
  // negative along and gets no engine braking.
  if (engineRunning && c.throttle <= 0.0f && Drivetrain::OverallRatio(*this) > 0.0f && along > 0.0f)
    force = -engineBraking * maxEngineTorque * Drivetrain::OverallRatio(*this) / radius * std::min(1.0f, along / 2.0f);

  int powered = 0, braked = 0, held = 0;
  for (const VehicleWheel* w : sim_.wheels) {
    powered += w->powered ? 1 : 0;
    braked += w->brake ? 1 : 0;
    held += w->handbrake ? 1 : 0;
  }
  for (VehicleWheel* w : sim_.wheels) {
    float brakeNewtons = 0.0f;
    // brakeForce is the total for the vehicle, split evenly: 12000 N over four braked wheels at
    // half pedal is 1500 N each. The handbrake adds its own share on top.
    if (w->brake && braked > 0) brakeNewtons += c.brake * brakeForce / static_cast<float>(braked);
    if (w->handbrake && held > 0 && c.handbrake) brakeNewtons += handbrakeForce / static_cast<float>(held);
    // A braked wheel gets no drive: the brake wins.
    const float drive = w->powered && powered > 0 && brakeNewtons <= 0.0f ? force / static_cast<float>(powered) : 0.0f;
    const float r = w->EffectiveRadius();
    w->motorTorque = static_cast<float>(direction) * drive * r;
    w->brakeTorque = brakeNewtons * r;
    w->steerAngle = w->steer ? sim_.steerAngle : 0.0f;
    w->rollInfluence = rollInfluence;
  }
}

void VehicleController::ApplyResistance(float seconds) {
  engine::Rigidbody& chassis = *body();
  const float mass = chassis.mass;
  const glm::vec3 velocity = chassis.velocity();
  const float v = glm::length(velocity);
  if (v > 1e-4f) {
    // Air drag, never more than stops the vehicle in one step.
    const float drag = 0.5f * airDensity * airDragArea * v * v;
    const float impulse = std::min(drag * seconds, v * mass);
    chassis.AddForce(-velocity / v * impulse, engine::ForceMode::Impulse);
  }
  const glm::vec3 forward = Forward(transform());
  const float g = std::fabs(engine().physics().gravity().y);
  int grounded = 0;
  for (const VehicleWheel* w : sim_.wheels) grounded += w->isGrounded ? 1 : 0;
  if (grounded == 0) return;
  // Rolling resistance of the tyres on the ground, fading out at rest.
  const float vf = glm::dot(velocity, forward);
  const float fade = std::min(1.0f, std::fabs(vf) / kStillSpeed);
  const float share = static_cast<float>(grounded) / static_cast<float>(sim_.wheels.size());
  const float rolling = rollingResistance * mass * g * share * fade;
  chassis.AddForce(-forward * std::copysign(std::min(rolling * seconds, std::fabs(vf) * mass), vf),
                   engine::ForceMode::Impulse);
  // A flat tyre drags at its own corner: the vehicle slows and turns toward that side.
  for (const VehicleWheel* w : sim_.wheels) {
    if (!w->deflated || !w->isGrounded) continue;
    const float along = glm::dot(chassis.GetPointVelocity(w->contactPoint), forward);
    // Scaled by the load the suspension carries at this wheel and by the ground speed at its own
    // contact point, which differs from the body's when the vehicle turns. Below 0.5 m/s it fades:
    // 0.25 m/s gives half.
    const float pull =
        w->deflatedRollingResistance * w->suspensionForce * std::min(1.0f, std::fabs(along) / kStillSpeed);
    chassis.AddForceAtPosition(-forward * std::copysign(pull * seconds, along), w->contactPoint,
                               engine::ForceMode::Impulse);
  }
}

void VehicleController::BurnFuel(float throttle, float seconds) {
  if (!engineRunning || fuelTank <= 0.0f) return;
  fuelTank = std::max(0.0f, fuelTank - (idleFuelPerSecond + fuelPerSecondAtFullThrottle * throttle) * seconds);
}

void VehicleController::PoseWheels() {
  const engine::Transform& self = transform();
  const glm::vec3 position = self.position();
  const glm::quat rotation = self.rotation();
  for (VehicleWheel* w : sim_.wheels) {
    // Placed against the vehicle's pose before this step's write-back, so it moves along with it.
    w->transform().SetPosition(position + rotation * w->localPosition());
    w->transform().SetRotation(rotation * w->localRotation());
  }
}

// The strings are the names scene files use, so renaming one cuts off scenes that mention it,
// while the member behind it can be renamed freely.
void VehicleController::Register(engine::Registry& registry) {
  using V = VehicleController;
  registry.Add<V>("VehicleController")
      .Field("engineRunning", &V::engineRunning)
      .Field("canControl", &V::canControl)
      .Field("speed", &V::speed)
      .Field("maxspeed", &V::maxspeed)
      .Field("fuelTank", &V::fuelTank)
      .Field("fuelCapacity", &V::fuelCapacity)
      .Field("wheels", &V::wheels)
      .Field("maxEngineTorque", &V::maxEngineTorque)
      .Field("maxEnginePower", &V::maxEnginePower)
      .Field("idleRpm", &V::idleRpm)
      .Field("peakTorqueRpm", &V::peakTorqueRpm)
      .Field("maxEngineRpm", &V::maxEngineRpm)
      .Field("engineBraking", &V::engineBraking)
      .Field("gearbox", &V::gearbox)
      .Field("gearRatios", &V::gearRatios)
      .Field("reverseRatio", &V::reverseRatio)
      .Field("finalDrive", &V::finalDrive)
      .Field("shiftUpRpm", &V::shiftUpRpm)
      .Field("shiftDownRpm", &V::shiftDownRpm)
      .Field("shiftTime", &V::shiftTime)
      .Field("currentGear", &V::currentGear)
      .Field("neutral", &V::neutral)
      .Field("airDragArea", &V::airDragArea)
      .Field("rollingResistance", &V::rollingResistance)
      .Field("airDensity", &V::airDensity)
      .Field("brakeForce", &V::brakeForce)
      .Field("handbrakeForce", &V::handbrakeForce)
      .Field("maxSteerAngle", &V::maxSteerAngle)
      .Field("highSpeedSteerAngle", &V::highSpeedSteerAngle)
      .Field("highSpeedSteerSpeed", &V::highSpeedSteerSpeed)
      .Field("steerSpeed", &V::steerSpeed)
      .Field("fuelPerSecondAtFullThrottle", &V::fuelPerSecondAtFullThrottle)
      .Field("idleFuelPerSecond", &V::idleFuelPerSecond)
      .Field("centerOfMass", &V::centerOfMass)
      .Field("rollInfluence", &V::rollInfluence)
      .Op("ShiftTo", &V::ShiftTo)
      .Op("MakeActivePlayer", &V::MakeActivePlayer)
      .Op("Refuel", &V::Refuel);
}

}  // namespace vehicle
