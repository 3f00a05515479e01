#pragma once
// The marked spot where the bus is parked for a tyre change. When the bus first drives in it is
// put on the spot's pose and held, the view changes to the close camera on the flat wheel behind a
// short cover, traffic cones go up around it, and a moment later the tyre tools come up with the
// objective. The bus hides the cones again when the change is over.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/bus/TireChangeZone.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class TireFlatArea : public engine::Component, public TireChangeZone {
 public:
  static constexpr const char* kObjective = "TIRE HAS BEEN BLASTED PLEASE CHANGE THE TIRE TO CONTINUE THE JOURNEY";
  // The scene's zone; set at start if empty or left over from an earlier scene.
  static engine::Ref<TireFlatArea> Instance;

  engine::Ref<engine::GameObject> position;      // the parking pose of the bus
  engine::Ref<engine::GameObject> ChangeTireUi;  // the tyre-change buttons
  engine::Ref<engine::GameObject> Cones;         // shown around the bus for the change
  engine::Ref<engine::GameObject> Particle;      // the zone's marker effect
  bool oneTime = false;                          // the zone has fired

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void HideCones() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine wait();
};

}  // namespace game
