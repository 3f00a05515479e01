#pragma once
// A railway crossing: the bus driving in hears the bells and is held where it is, the train's pass
// starts 2 seconds later, and the end of the pass lifts the barriers and lets the bus go. Fires
// once per level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Registry;
}  // namespace engine

namespace game {

class TrainActivator : public engine::Component {
 public:
  engine::Ref<engine::Animator> train;        // the train's pass, disabled until the train runs
  engine::Ref<engine::Animator> trainStick1;  // the crossing's barriers: trigger "Open"
  engine::Ref<engine::Animator> trainStick2;
  engine::Ref<engine::AudioSource> ringsSound;  // the bells
  engine::Ref<engine::AudioSource> TrainSound;
  bool oneTime = false;  // the crossing has fired

  static constexpr float kTrainSeconds = 2.0f;

  void ActiveTrain();
  void OpenStick();

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
