#pragma once
// The stretch of road where one of the bus's tyres bursts: a bang, the hiss of the air, the
// message, the first wheel going flat (the bus leans on it and pulls to its side) and the loop of
// the flat tyre flapping, which the tyre-change zone stops. Fires every time the bus enters.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class TireBlast : public engine::Component {
 public:
  static constexpr const char* kMessage = "OHH BUS TIRE HAS BEEN BLASTED";
  static constexpr float kFlatSoundDelay = 2.0f;  // seconds (game time) from the air leak to the flapping

  void OnTriggerEnter(engine::Collider& other) override;
  void StartAirLeakSound();
  void StartTireFlatSound();

  static void Register(engine::Registry& registry);
};

}  // namespace game
