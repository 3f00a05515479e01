#pragma once
// What the cabin functions of the option menu do to the bus that the player sees: the headlamps
// and the cabin light while the lights are on, the passenger screens, the rear-view mirror and the
// overhead map view (small camera views on the driving screen), and the wipers, which sweep the
// windscreen while it rains on the bus. The functions' on/off state is the bus component's; this
// shows it, every frame, on the bus it sits on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class BusCabinEffects : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef headlights;           // the lit lamps and their beams
  ObjectRef cabinLight;           // the ceiling light inside
  ObjectRef screens;              // the passenger screens, switched on
  ObjectRef mirrorView;           // a camera drawing the view back along the bus into a corner of the screen
  ObjectRef mapView;              // a camera looking down on the bus
  std::vector<ObjectRef> wipers;  // the wiper arms, each turning about its own Z at its pivot
  float wiperSweep = 80.0f;       // degrees an arm sweeps from its rest
  float wiperCycle = 1.4f;        // seconds for one sweep across and back

  // Read-outs: the wipers are running, and how far they stand, 0 at rest .. 1 fully swept.
  bool wiping = false;
  float wiperPosition = 0.0f;

  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  void Wipe(bool raining);
  float phase_ = 0.0f;  // seconds into the current sweep
};

}  // namespace game
