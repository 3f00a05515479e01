#pragma once
// The part of a traffic car that lives on its scene object: it hears the player's vehicle hit it
// (the traffic system then stops the car where it is, hazards blinking) and blinks its indicator
// lamps for a turn or for the hazards. The traffic system puts it on every car it makes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {
class Registry;
}

namespace traffic {

class TrafficVehicle : public engine::Component {
 public:
  std::string hitBy = "Player";  // tag of what stops the car when it hits it
  bool hazards = false;          // both sides blink
  int turnSignal = 0;            // -1 blinks the left side, +1 the right, 0 none
  float blinkPeriod = 0.8f;      // seconds of one on-and-off
  std::vector<engine::Ref<engine::Renderer>> leftLamps, rightLamps;

  // Whether the player's vehicle hit the car since the last call; clears it.
  bool TakeHit();
  bool lampsLit() const { return lit_; }

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Register(engine::Registry& registry);

 private:
  void Light(bool left, bool right);

  bool hit_ = false;
  bool lit_ = false;
  bool litLeft_ = true, litRight_ = true;  // what the lamps show now (forced off on enable)
  float clock_ = 0.0f;
};

}  // namespace traffic
