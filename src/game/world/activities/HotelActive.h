#pragma once
// The arrival trigger of a hotel (or, with `Airport`, of an airport, without the hotel's
// announcement): holds the bus, starts the arrival cutscene and swaps the scenery objects that the
// arrival changes. Fires once per level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class HotelActive : public engine::Component {
 public:
  engine::Ref<engine::GameObject> HotelCutScene;
  std::vector<engine::Ref<engine::GameObject>> p;  // hidden on arrival
  std::vector<engine::Ref<engine::GameObject>> s;  // shown on arrival
  bool oneTime = false;
  bool Airport = false;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
