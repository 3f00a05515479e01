#pragma once
// The announcement zone before a railway crossing: the train-junction announcement, on every entry.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActiveTrainArea : public engine::Component {
 public:
  engine::Ref<engine::GameObject> a;  // read by nothing

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
