#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/BulletVehicle.h"
#include "packages/vehicle/Drivetrain.h"
#include "packages/vehicle/VehicleWheel.h"

namespace vehicle {

using engine::ToBt;
using engine::ToGlm;

namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kTwoPi = 6.2831853f;
// Bullet's raycast vehicle pushes along the wheel's forward as it works it out from the axle; with
// our axle (-X) a positive force drives toward -Z and a positive steering value turns left, so both
// are handed over negated.
constexpr float kForwardSign = 1.0f;
constexpr float kSteerSign = 1.0f;
// Below this speed (m/s) resistances fade out, so they never push a vehicle at rest.
constexpr float kStillSpeed = 0.5f;

glm::vec3 ChassisAxis(const btRigidBody& chassis, int axis) {
  return ToGlm(chassis.getCenterOfMassTransform().getBasis().getColumn(axis));
}

}  // namespace

VehicleController::Simulation::Simulation() = default;
VehicleController::Simulation::Simulation(const Simulation&) {}
VehicleController::Simulation& VehicleController::Simulation::operator=(const Simulation&) { return *this; }
VehicleController::Simulation::~Simulation() = default;

// --- The player's vehicle ----------------------------------------------------------------

VehicleController* VehicleController::ActivePlayer(engine::World& world) {
  VehicleController* best = nullptr;
  // Ties within one frame go to the later attached vehicle, like a later activation call would.
  for (VehicleController* v : world.FindObjectsOfType<VehicleController>())
    if (v->isActiveAndEnabled() && (best == nullptr || v->enabledFrame_ >= best->enabledFrame_)) best = v;
  return best;
}

void VehicleController::MakeActivePlayer() {
  long long highest = time().frameCount();
  for (VehicleController* v : world().FindObjectsOfType<VehicleController>(true))
    highest = std::max(highest, v->enabledFrame_);
  enabledFrame_ = highest + 1;
}

engine::Rigidbody* VehicleController::body() const { return gameObject().GetComponent<engine::Rigidbody>(); }

void VehicleController::ShiftTo(int gear) {
  const int last = std::max(0, static_cast<int>(gearRatios.size()) - 1);
  currentGear = std::clamp(gear, -1, last);
  direction = currentGear < 0 ? -1 : 1;
}

float VehicleController::SteerLimit() const {
  const float t = highSpeedSteerSpeed > 0.0f ? std::clamp(speed / highSpeedSteerSpeed, 0.0f, 1.0f) : 1.0f;
  return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * t;
}

void VehicleController::Refuel(float amount) {
  fuelTank = amount > 0.0f ? std::min(fuelCapacity, fuelTank + amount) : fuelCapacity;
}

// --- Lifecycle ----------------------------------------------------------------------------

void VehicleController::Awake() {
  if (engine::Rigidbody* rb = body()) rb->SetCenterOfMass(centerOfMass);
}

void VehicleController::OnEnable() {
  enabledFrame_ = time().frameCount();
  if (sim_.hook != 0) return;
  sim_.hook =
      engine().physics().bullet().AddStepHook([this](float s) { BeforeStep(s); }, [this](float s) { AfterStep(s); });
}

void VehicleController::OnDisable() { Unhook(); }
void VehicleController::OnDestroy() { Unhook(); }

void VehicleController::Unhook() {
  if (sim_.hook != 0) engine().physics().bullet().RemoveStepHook(sim_.hook);
  sim_.hook = 0;
  sim_.bullet.reset();
  sim_.active = false;
  sim_.bound = false;
}

// --- One physics step ---------------------------------------------------------------------

bool VehicleController::CollectWheels() {
  if (wheels.empty())
    for (VehicleWheel* w : gameObject().GetComponentsInChildren<VehicleWheel>(true)) wheels.emplace_back(w);
  sim_.wheels.clear();
  const engine::Transform& self = transform();
  const glm::quat inverse = glm::inverse(self.rotation());
  for (const auto& ref : wheels) {
    VehicleWheel* w = ref.Get();
    if (w == nullptr || !w->isActiveAndEnabled()) continue;
    if (!w->hasMount_) {
      // Where the scene put the wheel is the top of its suspension.
      w->mount_ = self.InverseTransformPoint(w->transform().position());
      w->restRotation_ = inverse * w->transform().rotation();
      w->hasMount_ = true;
    }
    sim_.wheels.push_back(w);
  }
  return !sim_.wheels.empty();
}

void VehicleController::BeforeStep(float seconds) {
  sim_.active = false;
  sim_.bound = false;
  engine::Rigidbody* rb = body();
  if (rb == nullptr || !rb->isActiveAndEnabled() || !CollectWheels()) return;
  engine::BulletWorld& world = engine().physics().bullet();
  btRigidBody* chassis = world.BodyOf(*rb);
  if (chassis == nullptr) return;
  const int count = static_cast<int>(sim_.wheels.size());
  if (!sim_.bullet) sim_.bullet = std::make_unique<BulletVehicle>(world.dynamics());
  if (!sim_.bullet->BuiltFor(chassis, count)) sim_.bullet->Build(chassis, count);
  const VehicleControls c = EffectiveControls();
  appliedControls = c;
  controls.gear = GearRequest::None;  // carried out below, once
  BurnFuel(c.throttle, seconds);
  sim_.bound = true;
  // A held (kinematic) body is moved by the game, not by its wheels.
  if (rb->isKinematic || chassis->getInvMass() <= 0.0f) return;
  sim_.active = true;
  // A parked bus must still answer its controls and its suspension (lowered at a stop): Bullet
  // would put a resting body to sleep and then ignore the wheels' impulses.
  chassis->activate(true);
  SetUpWheels();
  ApplyControls(c, seconds);
  sim_.bullet->raycast()->updateVehicle(seconds);
  ApplyResistance(seconds);
}

void VehicleController::AfterStep(float seconds) {
  if (!sim_.bound || !sim_.bullet) return;
  // Held bodies too: a bus the game holds still reads 0 km/h.
  const btRigidBody& chassis = *sim_.bullet->chassis();
  const glm::vec3 velocity = ToGlm(chassis.getLinearVelocity());
  forwardSpeed = glm::dot(velocity, ChassisAxis(chassis, 2));
  speed = glm::length(velocity) * kMsToKmh;
  if (!sim_.active) return;
  ReadWheels(seconds);
  PoseWheels();
}

VehicleControls VehicleController::EffectiveControls() const {
  VehicleControls c;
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

void VehicleController::SetUpWheels() {
  btRaycastVehicle& raycast = *sim_.bullet->raycast();
  const btRigidBody& chassis = *sim_.bullet->chassis();
  const float mass = 1.0f / chassis.getInvMass();
  const engine::Transform& self = transform();
  // The chassis frame sits at the centre of mass, turned like the object.
  const glm::vec3 com = glm::inverse(self.rotation()) * (ToGlm(chassis.getCenterOfMassPosition()) - self.position());
  for (size_t i = 0; i < sim_.wheels.size(); ++i) {
    const VehicleWheel& w = *sim_.wheels[i];
    btWheelInfo& info = raycast.getWheelInfo(static_cast<int>(i));
    const float travel = std::max(0.01f, w.suspensionDistance);
    info.m_chassisConnectionPointCS = ToBt(w.mount_ - com);
    info.m_suspensionRestLength1 = travel;
    info.m_maxSuspensionTravelCm = travel * 100.0f;
    info.m_wheelsRadius = w.EffectiveRadius();
    // Bullet scales the spring and damper by the chassis mass.
    info.m_suspensionStiffness = w.spring / mass;
    info.m_wheelsDampingCompression = w.damper / mass;
    info.m_wheelsDampingRelaxation = w.damper / mass;
    info.m_frictionSlip = w.grip * (w.deflated ? 0.6f : 1.0f);
    info.m_rollInfluence = rollInfluence;
    info.m_maxSuspensionForce = w.maxSuspensionForce;
  }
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
  sim_.steerAngle = std::clamp(std::clamp(wanted, sim_.steerAngle - step, sim_.steerAngle + step), -limit, limit);

  // Engine and gearbox.
  const float radius = DriveRadius();
  const float wheelRpm = forwardSpeed / (kTwoPi * radius) * 60.0f;
  if (sim_.shiftTimer > 0.0f) {
    sim_.shiftTimer -= seconds;
  } else if (Drivetrain::AutoShift(*this, std::fabs(wheelRpm) * Drivetrain::OverallRatio(*this))) {
    sim_.shiftTimer = shiftTime;
  }
  engineRpm = Drivetrain::EngineRpm(*this, wheelRpm, c.throttle);
  const bool drives = engineRunning && fuelTank > 0.0f && sim_.shiftTimer <= 0.0f;
  // The limiter closes the throttle over the last 2 km/h below the top speed.
  const float limiter = std::clamp((maxspeed - speed) / 2.0f, 0.0f, 1.0f);
  float force = drives ? Drivetrain::WheelForce(*this, engineRpm, c.throttle * limiter, radius) : 0.0f;
  // With the throttle closed a running engine in gear holds the bus back, less as it slows.
  const float along = forwardSpeed * static_cast<float>(direction);
  if (engineRunning && c.throttle <= 0.0f && Drivetrain::OverallRatio(*this) > 0.0f && along > 0.0f)
    force = -engineBraking * maxEngineTorque * Drivetrain::OverallRatio(*this) / radius * std::min(1.0f, along / 2.0f);

  int powered = 0, braked = 0, held = 0;
  for (const VehicleWheel* w : sim_.wheels) {
    powered += w->powered ? 1 : 0;
    braked += w->brake ? 1 : 0;
    held += w->handbrake ? 1 : 0;
  }
  btRaycastVehicle& raycast = *sim_.bullet->raycast();
  for (size_t i = 0; i < sim_.wheels.size(); ++i) {
    const VehicleWheel& w = *sim_.wheels[i];
    const int index = static_cast<int>(i);
    float brakeNewtons = 0.0f;
    if (w.brake && braked > 0) brakeNewtons += c.brake * brakeForce / static_cast<float>(braked);
    if (w.handbrake && held > 0 && c.handbrake) brakeNewtons += handbrakeForce / static_cast<float>(held);
    // Bullet lets a driven wheel ignore its brake, so a braked wheel gets no drive.
    const float drive = w.powered && powered > 0 && brakeNewtons <= 0.0f ? force / static_cast<float>(powered) : 0.0f;
    raycast.applyEngineForce(kForwardSign * static_cast<float>(direction) * drive, index);
    raycast.setBrake(brakeNewtons * seconds, index);  // Bullet takes the brake as an impulse per step
    raycast.setSteeringValue(w.steer ? kSteerSign * glm::radians(sim_.steerAngle) : 0.0f, index);
  }
}

void VehicleController::ApplyResistance(float seconds) {
  btRigidBody& chassis = *sim_.bullet->chassis();
  btRaycastVehicle& raycast = *sim_.bullet->raycast();
  const float mass = 1.0f / chassis.getInvMass();
  const glm::vec3 velocity = ToGlm(chassis.getLinearVelocity());
  const float v = glm::length(velocity);
  if (v > 1e-4f) {
    // Air drag, never more than stops the vehicle in one step.
    const float drag = 0.5f * airDensity * airDragArea * v * v;
    const float impulse = std::min(drag * seconds, v * mass);
    chassis.applyCentralImpulse(ToBt(-velocity / v * impulse));
  }
  const glm::vec3 forward = ChassisAxis(chassis, 2);
  const float g = std::fabs(engine().physics().gravity().y);
  int grounded = 0;
  for (size_t i = 0; i < sim_.wheels.size(); ++i)
    grounded += raycast.getWheelInfo(static_cast<int>(i)).m_raycastInfo.m_isInContact ? 1 : 0;
  if (grounded == 0) return;
  // Rolling resistance of the tyres on the ground, fading out at rest.
  const float vf = glm::dot(velocity, forward);
  const float fade = std::min(1.0f, std::fabs(vf) / kStillSpeed);
  const float share = static_cast<float>(grounded) / static_cast<float>(sim_.wheels.size());
  const float rolling = rollingResistance * mass * g * share * fade;
  chassis.applyCentralImpulse(ToBt(-forward * std::copysign(std::min(rolling * seconds, std::fabs(vf) * mass), vf)));
  // A flat tyre drags at its own corner: the vehicle slows and turns toward that side.
  const btVector3 com = chassis.getCenterOfMassPosition();
  for (size_t i = 0; i < sim_.wheels.size(); ++i) {
    const VehicleWheel& w = *sim_.wheels[i];
    const btWheelInfo& info = raycast.getWheelInfo(static_cast<int>(i));
    if (!w.deflated || !info.m_raycastInfo.m_isInContact) continue;
    const btVector3 at = info.m_raycastInfo.m_contactPointWS - com;
    const float along = glm::dot(ToGlm(chassis.getVelocityInLocalPoint(at)), forward);
    const float load = std::min(info.m_wheelsSuspensionForce, info.m_maxSuspensionForce);
    const float pull = w.deflatedRollingResistance * load * std::min(1.0f, std::fabs(along) / kStillSpeed);
    chassis.applyImpulse(ToBt(-forward * std::copysign(pull * seconds, along)), at);
  }
}

void VehicleController::BurnFuel(float throttle, float seconds) {
  if (!engineRunning || fuelTank <= 0.0f) return;
  fuelTank = std::max(0.0f, fuelTank - (idleFuelPerSecond + fuelPerSecondAtFullThrottle * throttle) * seconds);
}

void VehicleController::ReadWheels(float seconds) {
  const btRigidBody& chassis = *sim_.bullet->chassis();
  const btRaycastVehicle& raycast = *sim_.bullet->raycast();
  const btVector3 com = chassis.getCenterOfMassPosition();
  const glm::vec3 forward = ChassisAxis(chassis, 2);
  const glm::vec3 right = ChassisAxis(chassis, 0);
  for (size_t i = 0; i < sim_.wheels.size(); ++i) {
    VehicleWheel& w = *sim_.wheels[i];
    const btWheelInfo& info = raycast.getWheelInfo(static_cast<int>(i));
    w.isGrounded = info.m_raycastInfo.m_isInContact;
    w.compression = std::max(0.0f, info.getSuspensionRestLength() - info.m_raycastInfo.m_suspensionLength);
    w.suspensionForce = w.isGrounded ? std::min(info.m_wheelsSuspensionForce, info.m_maxSuspensionForce) : 0.0f;
    w.steerAngle = w.steer ? sim_.steerAngle : 0.0f;
    w.contactPoint = ToGlm(info.m_raycastInfo.m_contactPointWS);
    if (w.isGrounded) {
      // The tyre rolls with the road under it.
      const float a = glm::radians(w.steerAngle);
      const glm::vec3 heading = forward * std::cos(a) + right * std::sin(a);
      const float along =
          glm::dot(ToGlm(chassis.getVelocityInLocalPoint(info.m_raycastInfo.m_contactPointWS - com)), heading);
      w.spinSpeed_ = along / w.EffectiveRadius();
    } else {
      w.spinSpeed_ *= 0.99f;
    }
    w.spin_ = std::fmod(w.spin_ + w.spinSpeed_ * seconds, kTwoPi);
    w.rpm = w.spinSpeed_ * 60.0f / kTwoPi;
  }
}

void VehicleController::PoseWheels() {
  const btRaycastVehicle& raycast = *sim_.bullet->raycast();
  const engine::Transform& self = transform();
  const glm::vec3 position = self.position();
  const glm::quat rotation = self.rotation();
  for (size_t i = 0; i < sim_.wheels.size(); ++i) {
    VehicleWheel& w = *sim_.wheels[i];
    const btWheelInfo& info = raycast.getWheelInfo(static_cast<int>(i));
    // In the vehicle's space: down the suspension, turned by the steering, spun about the axle.
    const glm::vec3 local = w.mount_ - glm::vec3(0.0f, info.m_raycastInfo.m_suspensionLength, 0.0f);
    const glm::quat turn = w.restRotation_ * glm::angleAxis(glm::radians(w.steerAngle), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(w.spin_, glm::vec3(1, 0, 0));
    // Placed against the vehicle's pose before this step's write-back, so it moves along with it.
    w.transform().SetPosition(position + rotation * local);
    w.transform().SetRotation(rotation * turn);
  }
}

}  // namespace vehicle
