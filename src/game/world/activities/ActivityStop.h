#pragma once
// A marked stop on the road that takes the bus for an activity when it drives in: a fuel stop
// opens the fuel station's panel, a wash bay parks the bus in the bay and asks for the wash
// button. A police or rest-area stop only marks the place. A stop that reacted deactivates itself.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class RoadsideLevel;

class ActivityStop : public engine::Component {
 public:
  static constexpr const char* kWashInstruction = "PRESS AND HOLD BUS WASH BTN";
  static constexpr const char* kWashObjective = "WASH YOUR BUS USING WASH BUTTON AND START YOUR JOURNEY";

  bool FuelArea = false;
  bool PoliceStop = false;
  bool RestArea = false;
  bool BusWash = false;
  engine::Ref<engine::GameObject> pos;      // the parking pose in a wash bay
  engine::Ref<engine::GameObject> station;  // the wash bay's station

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  void StopTheBus();
  void OpenFuelStation(RoadsideLevel* level);
  void OpenWashBay(RoadsideLevel* level);
};

}  // namespace game
