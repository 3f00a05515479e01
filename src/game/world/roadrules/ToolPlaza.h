#pragma once
// One lane of a toll plaza: a zone in front of a barrier. The bus is stopped dead as it drives in;
// a free lane then lets it through by itself, a paid one shows the toll panel until the toll is
// paid (coins or an advert). Traffic standing in the zone lifts the barrier too, and the barrier
// comes down behind whoever leaves. While down it holds the lane's traffic at its stop line.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class Collider;
class Registry;
}  // namespace engine

namespace traffic {
class TrafficStopLine;
}

namespace game {

class ToolPlaza : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;                      // the barrier: bools "Open" and "Close"
  bool oneTime = false;                                    // the plaza has let the bus through
  std::vector<engine::Ref<engine::GameObject>> particles;  // the lane's markers
  bool PaidPlaza = false;                                  // the toll must be paid
  engine::Ref<traffic::TrafficStopLine> stopLine;          // the lane's traffic waits here while the barrier is down

  // Lets the bus through: the barrier opens, the bus is told to slow down, the markers go.
  void ToolPlazaPaid();
  void OpenBarrier();
  void CloseBarrier();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
