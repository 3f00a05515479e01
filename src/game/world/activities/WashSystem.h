#pragma once
// The wash button of a manual wash bay, on the level controller's object: while it is held the
// filler grows (full after 40 s) and the bay in use washes one frame each frame; the spray and the
// washing noise run only while it is held. The wash-bay stop that parks the bus hands it the bay
// (WashBayStation).

#include "engine/core/Component.h"
#include "game/world/activities/WashBayStation.h"

namespace engine {
class Image;
class Registry;
}  // namespace engine

namespace game {

class WashStation;

class WashSystem : public engine::Component, public WashBayStation {
 public:
  static constexpr float kFillPerSecond = 0.025f;

  engine::Ref<engine::Image> WashFiller;
  engine::Ref<WashStation> Station;  // the bay the bus is parked in; set by the bay's stop
  float value = 0.0f;                // the hold progress, 0..1
  bool down = false;                 // the button is held

  void Update() override;

  // The button is pressed / released.
  void Wash();
  void Up();

  // The bay's object becomes `Station`; an object without a WashStation leaves no bay to wash.
  void SetStation(engine::GameObject* station) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
