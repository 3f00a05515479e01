#pragma once
// The zone at the pumps: a bus moving in it (faster than 3 km/h) is halted, its engine switched
// off, and the fuel panel opened, once; the zone re-arms 2 s (game time) after the bus has left,
// and the station's marker shows only while the bus is outside.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class ActiveFuelStation : public engine::Component {
 public:
  static constexpr float kOpeningSpeed = 3.0f;  // km/h; the bus must still be rolling in
  static constexpr float kRearmSeconds = 2.0f;

  engine::Ref<engine::GameObject> FuelStationIcon;

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Re-arms the zone.
  void ActiveStation() { fuelstationOpened = false; }
  bool opened() const { return fuelstationOpened; }

  static void Register(engine::Registry& registry);

 private:
  bool fuelstationOpened = false;
};

}  // namespace game
