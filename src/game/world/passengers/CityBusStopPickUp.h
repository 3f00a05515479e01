#pragma once
// The stop zone of the courtesy levels: when the player's bus drives in, it parks the bus on the
// stop's pose, hands the stop's passengers to the boarding list, counts the stop, opens the doors
// by themselves a moment later and removes itself, so each stop counts once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/BusStopManager.h"

namespace engine {
class Registry;
}

namespace game {

class CityBusStopPickUp : public engine::Component {
 public:
  static constexpr const char* kMessage = "PLEASE OPEN THE DOOR FOR PASSENGERS";
  // Metres above the parking pose the bus is put at; it drops onto the road once released.
  static constexpr float kDropHeight = 2.0f;

  engine::Ref<BusStopManager> busStopManager;
  engine::Ref<engine::GameObject> resetPos;  // the parking pose

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  void ParkBus(engine::GameObject& bus);
};

}  // namespace game
