/*
 * Keeps a drive as a list of applied controls and feeds it back one entry per physics step.
 * Recording and playing exclude each other, as starting either clears the other's flag. Stop
 * leaves the vehicle's controls as last written.
 */
#include "packages/vehicle/ReplayDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

VehicleController* ReplayDriver::Target() const {
  return vehicle ? vehicle.Get() : gameObject().GetComponent<VehicleController>();
}

void ReplayDriver::Record() {
  recording.clear();
  recording_ = true;
  playing_ = false;
}

void ReplayDriver::Play() {
  recording_ = false;
  playing_ = true;
  playhead_ = 0;
}

void ReplayDriver::Stop() {
  recording_ = false;
  playing_ = false;
}

void ReplayDriver::FixedUpdate() {
  VehicleController* target = Target();
  if (target == nullptr) return;
  if (recording_) {
    // What the vehicle applied in the step just run (this step's drivers may not have run yet).
    recording.push_back(target->appliedControls);
    return;
  }
  if (!playing_) return;
  // The check comes before the read, so 100 entries drive 100 steps and the 101st releases the
  // controls. An empty recording releases them on its first step.
  if (playhead_ >= static_cast<int>(recording.size())) {
    target->controls.Release();
    playing_ = false;
    return;
  }
  target->controls = recording[static_cast<size_t>(playhead_++)];
}

void ReplayDriver::Register(engine::Registry& registry) {
  registry.Add<ReplayDriver>("ReplayDriver")
      .Field("vehicle", &ReplayDriver::vehicle)
      .Op("Record", &ReplayDriver::Record)
      .Op("Play", &ReplayDriver::Play)
      .Op("Stop", &ReplayDriver::Stop);
}

}  // namespace vehicle
