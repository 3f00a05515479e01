/*
 * Copies the state of the active vehicle, then that of the level controller, to the driving
 * screen. The two halves are independent: without a vehicle the speed, fuel and gear displays keep
 * their last values, and without a controller the clock and limit sign do.
 */
#include "game/level/Dashboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

const glm::vec4 Dashboard::kFuelColour{0.153f, 0.769f, 0.420f, 1.0f};   // the palette's positive
const glm::vec4 Dashboard::kLowFuelColour{1.0f, 0.541f, 0.122f, 1.0f};  // the palette's warning

namespace {

// Assigns only a changed value, so a label that stays the same is not written every frame.
void Write(const Dashboard::TextRef& text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

// Hours, minutes and seconds of the whole seconds, two digits each, as on the pass panel.
std::string Clock(float seconds) {
  // Drops the fraction and turns negative times into 0: 3725.9 s gives 01:02:05. Hours do not
  // wrap, so 90000 s gives 25:00:00.
  const long whole = seconds > 0.0f ? static_cast<long>(seconds) : 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return buffer;
}

}  // namespace

void Dashboard::LateUpdate() {
  if (const auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) {
    Write(speedText, std::to_string(static_cast<int>(std::lround(vehicle->speed))));
    // At 70 km/h on a dial of 140 the fill is 0.5. A dial end of zero or less gives an empty dial
    // instead of a division by zero.
    if (speedDial) speedDial->fillAmount = dialSpeed > 0.0f ? std::clamp(vehicle->speed / dialSpeed, 0.0f, 1.0f) : 0.0f;
    const float share =
        vehicle->fuelCapacity > 0.0f ? std::clamp(vehicle->fuelTank / vehicle->fuelCapacity, 0.0f, 1.0f) : 0.0f;
    if (fuelFill) {
      fuelFill->fillAmount = share;
      // The comparison is strict: a share exactly at lowFuel keeps the normal colour. A vehicle
      // with no tank capacity has share 0.
      fuelFill->color = share < lowFuel ? kLowFuelColour : kFuelColour;
    }
    Write(gearText, vehicle->currentGear < 0 ? "R" : "D");
  }
  const GameHandler* level = GameHandler::Instance.Get();
  if (level == nullptr) return;
  Write(clockText, Clock(level->GameTime));
  // A limit zone sets the level's current limit as the bus enters; none is 0.
  const bool limited = level->currentSpeedLimit > 0;
  if (limitSign && limitSign->activeSelf() != limited) limitSign->SetActive(limited);
  // The text is left alone while no limit applies, since the sign is hidden then.
  if (limited) Write(limitText, std::to_string(level->currentSpeedLimit));
}

void Dashboard::Register(engine::Registry& registry) {
  registry.Add<Dashboard>("Dashboard")
      .Field("speedText", &Dashboard::speedText)
      .Field("speedDial", &Dashboard::speedDial)
      .Field("dialSpeed", &Dashboard::dialSpeed)
      .Field("fuelFill", &Dashboard::fuelFill)
      .Field("lowFuel", &Dashboard::lowFuel)
      .Field("gearText", &Dashboard::gearText)
      .Field("clockText", &Dashboard::clockText)
      .Field("limitSign", &Dashboard::limitSign)
      .Field("limitText", &Dashboard::limitText);
}

}  // namespace game
