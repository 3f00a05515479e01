#pragma once
// The stop line of a manual wash bay: the bus that drives up to it is stopped and parked at `pos`
// (a step away), the bay becomes the wash button's station, and the player is told to hold the
// wash button. It fires once and then switches itself off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class WashStation;

class WashBayEntrance : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pos;  // the parking pose in the bay
  engine::Ref<WashStation> station;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
