#pragma once
// A police checkpoint across the road: the bus is stopped dead as it drives in; a bus that went
// over a limit in this level pays the fine once it has come to rest, any other is waved through.
// Either way the barrier opens and the checkpoint is done for the level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class OverspeedingFine : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ClosingBarrier;         // across the road until the check is done
  int fine = 200;                                         // coins taken from a speeding driver
  bool activity = false;                                  // finishing the check completes the level's activity
  std::vector<engine::Ref<engine::GameObject>> deactive;  // hidden as the activity completes

  static constexpr float kRestSpeed = 3.0f;  // km/h below which a speeding bus is fined
  static constexpr float kActivitySeconds = 1.0f;

  void GiveFine();
  void OnlyChecking();
  void ActivtityCompleted();
  // The check has been done.
  bool done() const { return fined; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  void OpenAndFinish(const char* message);

  bool fined = false;
};

}  // namespace game
