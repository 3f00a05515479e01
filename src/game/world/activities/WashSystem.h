#pragma once
// The wash button of a manual wash bay, on the level controller's object: while it is held the
// filler grows (full after 40 s) and the bay in use washes one frame each frame; the spray and the
// washing noise run only while it is held.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Registry;
}  // namespace engine

namespace game {

class WashStation;

class WashSystem : public engine::Component {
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

  static void Register(engine::Registry& registry);
};

}  // namespace game
