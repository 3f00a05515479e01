#pragma once
// An accident warning: every entry tells the driver to slow down, with the accident sound.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class AccidentPopUp : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
