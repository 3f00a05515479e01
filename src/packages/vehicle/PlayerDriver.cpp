#include "packages/vehicle/PlayerDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/SteerButton.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleSettings.h"

namespace vehicle {

namespace {

constexpr std::string_view kHandbrake = "Handbrake";
constexpr std::string_view kGearToggle = "GearToggle";
constexpr float kStandstill = 1.0f;   // km/h
constexpr float kReverseHold = 0.5f;  // seconds of brake at a standstill before reverse
constexpr float kPressed = 0.1f;      // pedal travel that counts as pressed
constexpr float kReleased = 0.05f;

// The larger in size of two steering values.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

float MoveToward(float from, float to, float step) {
  return from < to ? std::min(to, from + step) : std::max(to, from - step);
}

}  // namespace

VehicleController* PlayerDriver::Target() const {
  return vehicle ? vehicle.Get() : gameObject().GetComponent<VehicleController>();
}

const VehicleSettings& PlayerDriver::Settings() const {
  return *settings_.Get(world(), [this] { return &VehicleSettings::Of(world()); });
}

void PlayerDriver::Awake() {
  // Made now rather than in the middle of a physics step.
  VehicleSettings::Of(world());
  // The hand brake has no key of the engine's own layout; space is the usual one.
  engine::InputBindings& bindings = engine().input().bindings();
  if (bindings.buttons().find(kHandbrake) == bindings.buttons().end()) bindings.BindButton(kHandbrake, "space");
  if (bindings.buttons().find(kGearToggle) == bindings.buttons().end()) bindings.BindButton(kGearToggle, "r");
}

void PlayerDriver::FixedUpdate() {
  VehicleController* target = Target();
  if (target == nullptr) return;
  const float seconds = time().deltaTime();
  UpdateSteerButtons(seconds);
  VehicleControls c = ReadControls();
  ApplyGearbox(*target, c, seconds);
  target->controls = c;
}

VehicleControls PlayerDriver::ReadControls() const {
  const engine::Input& in = engine().input();
  VehicleControls c;
  c.throttle = in.GetAxis(engine::GameInput::Throttle);
  c.brake = in.GetAxis(engine::GameInput::Brake);
  c.steer = in.GetAxis(engine::GameInput::Steer);
  c.handbrake = in.GetButton(kHandbrake);
  if (useOnScreenControls) {
    ReadPedals(c);
    c.steer = Stronger(c.steer, ScreenSteer());
  }
  c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
  c.brake = std::clamp(c.brake, 0.0f, 1.0f);
  c.steer = std::clamp(c.steer, -1.0f, 1.0f);
  return c;
}

void PlayerDriver::ReadPedals(VehicleControls& out) const {
  for (const PedalButton* pedal :
       pedals_.GetAll(world(), [this] { return world().FindObjectsOfType<PedalButton>(); })) {
    if (!pedal->isActiveAndEnabled()) continue;
    if (pedal->GasBtn) out.throttle = std::max(out.throttle, pedal->input);
    if (pedal->BreakBtn) out.brake = std::max(out.brake, pedal->input);
  }
}

void PlayerDriver::UpdateSteerButtons(float seconds) {
  const VehicleSettings& settings = Settings();
  float held = 0.0f;
  if (useOnScreenControls && settings.inputMode == InputMode::TouchButtons)
    for (const SteerButton* b :
         steerButtons_.GetAll(world(), [this] { return world().FindObjectsOfType<SteerButton>(); }))
      if (b->isActiveAndEnabled() && b->pressing) held += static_cast<float>(b->direction);
  held = std::clamp(held, -1.0f, 1.0f);
  // Toward a held side at the sensitivity; back to the middle (also through it) at the gravity.
  const bool returning = held == 0.0f || held * buttonSteer_ < 0.0f;
  const float rate = returning ? settings.steerGravity : settings.steerSensitivity;
  buttonSteer_ = MoveToward(buttonSteer_, returning && held * buttonSteer_ < 0.0f ? 0.0f : held, rate * seconds);
}

float PlayerDriver::ScreenSteer() const {
  const VehicleSettings& settings = Settings();
  switch (settings.inputMode) {
    case InputMode::TouchButtons: return buttonSteer_;
    case InputMode::SteeringWheel:
      for (const SteeringWheelControl* w :
           wheels_.GetAll(world(), [this] { return world().FindObjectsOfType<SteeringWheelControl>(); }))
        if (w->isActiveAndEnabled()) return w->input();
      return 0.0f;
    case InputMode::Tilt: {
      // Sideways tilt of the device, in g; the Steer axis already carries a stick or the keys.
      const float x = engine().input().acceleration().x;
      const float span = std::max(1e-3f, settings.tiltForFullLock - settings.tiltDeadZone);
      const float amount = std::clamp((std::fabs(x) - settings.tiltDeadZone) / span, 0.0f, 1.0f);
      return std::copysign(amount, x);
    }
  }
  return 0.0f;
}

void PlayerDriver::ApplyGearbox(const VehicleController& target, VehicleControls& c, float seconds) {
  const bool still = target.speed < kStandstill;
  if (target.gearbox == GearboxMode::SemiAutomatic) {
    reverseHold_ = 0.0f;
    GearButton* button = gearButton_.Get(world(), [this] { return GearButton::Active(world()); });
    // The toggle key flips drive and reverse once per press (a frame may run several steps).
    const long long frame = time().frameCount();
    if (engine().input().GetButtonDown(kGearToggle) && frame != toggledFrame_) {
      toggledFrame_ = frame;
      if (button != nullptr) {
        button->Toggle();
      } else {
        c.gear = target.currentGear < 0 ? GearRequest::Drive : GearRequest::Reverse;
      }
    }
    if (button != nullptr) {
      if (button->ShowsReverse() && target.currentGear >= 0) c.gear = GearRequest::Reverse;
      if (!button->ShowsReverse() && target.currentGear < 0) c.gear = GearRequest::Drive;
    }
    return;
  }
  if (target.currentGear >= 0) {
    const bool holding = still && c.brake > kPressed && c.throttle < kReleased;
    reverseHold_ = holding ? reverseHold_ + seconds : 0.0f;
    if (reverseHold_ >= kReverseHold) {
      c.gear = GearRequest::Reverse;
      reverseHold_ = 0.0f;
    }
    return;
  }
  // In reverse the brake pedal drives back and the accelerator brakes, until the accelerator at a
  // standstill asks for drive again.
  if (still && c.throttle > kPressed && c.brake < kReleased) {
    c.gear = GearRequest::Drive;
    return;
  }
  std::swap(c.throttle, c.brake);
}

void PlayerDriver::Register(engine::Registry& registry) {
  registry.Add<PlayerDriver>("PlayerDriver")
      .Field("vehicle", &PlayerDriver::vehicle)
      .Field("useOnScreenControls", &PlayerDriver::useOnScreenControls);
}

}  // namespace vehicle
