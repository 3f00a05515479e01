#pragma once
// A trigger over ground the bus must not be on (off the road, in the water, over the edge): the
// bus that enters it is put back on the road by the level's bus-reset service.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class autoReset : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
