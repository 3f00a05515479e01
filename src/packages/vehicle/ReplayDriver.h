#pragma once
// A replay driver: takes down, step by step, the controls its vehicle applied (whoever drove it),
// and hands them back later in the same order, one per physics step: a replay of a drive, or a
// recorded run for a ghost opponent. Fills only its vehicle's controls, and only while playing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/VehicleControls.h"

namespace engine {
class Registry;
}

namespace vehicle {

class VehicleController;

class ReplayDriver : public engine::Component {
 public:
  engine::Ref<VehicleController> vehicle;  // empty: the VehicleController on this object
  std::vector<VehicleControls> recording;  // one entry per physics step

  // Starts a new recording (the old one is dropped); Play hands it back from its start; Stop
  // ends either. Playing to the end releases every control and stops.
  void Record();
  void Play();
  void Stop();
  bool isRecording() const { return recording_; }
  bool isPlaying() const { return playing_; }
  // Steps played so far.
  int playhead() const { return playhead_; }

  void FixedUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  VehicleController* Target() const;
  bool recording_ = false;
  bool playing_ = false;
  int playhead_ = 0;
};

}  // namespace vehicle
