#pragma once
// A trigger that hands over from driving to a section of the level (a cutscene set, an activity
// area): it stops the bus, optionally behind the loading panel for 1.5 s, switches the section on,
// the driving camera and the driving screen off, and itself off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class SceneActivator : public engine::Component {
 public:
  static constexpr float kDelaySeconds = 1.5f;  // game time behind the loading panel

  engine::Ref<engine::GameObject> VehicleCamera;  // the driving camera's object
  engine::Ref<engine::GameObject> Scene;          // the section switched on
  bool haveDelay = false;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine ActivateAfterLoading();
  void StopBus();
  void Activate();
};

}  // namespace game
