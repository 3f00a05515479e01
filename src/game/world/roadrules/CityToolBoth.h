#pragma once
// A city toll booth: its parking marker shows (and its sign hides) while the bus is beside it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class CityToolBoth : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parkingPoint;
  engine::Ref<engine::GameObject> sprite;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
