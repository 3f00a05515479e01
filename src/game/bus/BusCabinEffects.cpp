/*
 * Copies the bus component's switches onto the cabin objects every frame and drives the wipers
 * from its rain effect. Update reads the state from myController on the same object, shows or
 * hides each object through Show, then hands the rain state to Wipe, which keeps its own sweep
 * phase between frames.
 */
#include "game/bus/BusCabinEffects.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bus/myController.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

// Calls SetActive only on a change, and skips a reference that is not set.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void BusCabinEffects::Update() {
  const myController* bus = gameObject().GetComponent<myController>();
  if (bus == nullptr) return;
  Show(headlights, bus->lights);
  Show(cabinLight, bus->lights);
  Show(screens, bus->screen);
  // The views belong on the driving screen of the bus the player drives, not on a parked one's.
  const auto* own = gameObject().GetComponent<vehicle::VehicleController>();
  // A bus without a vehicle controller counts as driven, so its views still follow their switches.
  const bool driven = own == nullptr || own == vehicle::VehicleController::ActivePlayer(world());
  Show(mirrorView, bus->mirror && driven);
  Show(mapView, bus->map && driven);
  Wipe(bus->RainEffect && bus->RainEffect->activeInHierarchy());
}

void BusCabinEffects::Wipe(bool raining) {
  // A sweep in progress finishes when the rain stops, so the arms always park at their rest.
  if (!raining && phase_ == 0.0f) {
    wiping = false;
    return;
  }
  wiping = true;
  // A zero or negative cycle falls back to one second, which keeps the division below valid.
  const float cycle = wiperCycle > 0.0f ? wiperCycle : 1.0f;
  phase_ += time().deltaTime();
  // In rain the overshoot carries into the next sweep; once dry the phase becomes exactly 0, which
  // the test at the top relies on to stop.
  if (phase_ >= cycle) phase_ = raining ? std::fmod(phase_, cycle) : 0.0f;
  // Eases out and back: with a 1.4 s cycle, 0.35 s gives 0.5, 0.7 s gives 1 and 1.4 s is back at
  // 0.
  wiperPosition = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * phase_ / cycle);
  for (const auto& arm : wipers) {
    if (!arm) continue;
    glm::vec3 angles = arm->transform().localEulerAngles();
    // Only z is replaced, so the arm keeps its x and y angles; half a sweep of 80 degrees gives
    // 40.
    angles.z = wiperSweep * wiperPosition;
    arm->transform().SetLocalEulerAngles(angles);
  }
}

void BusCabinEffects::Register(engine::Registry& registry) {
  registry.Add<BusCabinEffects>("BusCabinEffects")
      .Field("headlights", &BusCabinEffects::headlights)
      .Field("cabinLight", &BusCabinEffects::cabinLight)
      .Field("screens", &BusCabinEffects::screens)
      .Field("mirrorView", &BusCabinEffects::mirrorView)
      .Field("mapView", &BusCabinEffects::mapView)
      .Field("wipers", &BusCabinEffects::wipers)
      .Field("wiperSweep", &BusCabinEffects::wiperSweep)
      .Field("wiperCycle", &BusCabinEffects::wiperCycle)
      .Field("wiping", &BusCabinEffects::wiping)
      .Field("wiperPosition", &BusCabinEffects::wiperPosition);
}

}  // namespace game
