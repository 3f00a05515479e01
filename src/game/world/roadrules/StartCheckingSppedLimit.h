#pragma once
// The start of a speed-limit stretch: the bus driving in shows the limit on the driving screen and
// arms the level's speed watch; the stretch's police checkpoint comes into view.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class StartCheckingSppedLimit : public engine::Component {
 public:
  int speedLimit = 80;                                // km/h
  engine::Ref<engine::GameObject> currentPoliceStop;  // hidden until the stretch is entered

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
