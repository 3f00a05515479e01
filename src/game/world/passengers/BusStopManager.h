#pragma once
// A bus stop's own bookkeeping: its waiting passengers (adults, and the children of the school-bus
// runs of the courtesy scene), whether it has been served, and its marker effect. The stop's zone
// hands its walkers to the level controller's boarding list.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class BusStopManager : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  // The scene of the courtesy levels in which the stops set up their own walkers.
  static constexpr const char* kCourtesyScene = "CourtesyModeNew";
  // Seconds (game time) after the level start at which the stop sets up its walkers.
  static constexpr float kSetUpDelay = 3.0f;

  ObjectList passengers;                     // adults waiting here, each with a PassengerAI
  ObjectList Kids;                           // children waiting here, each with a PassengerAI
  bool Obtained = false;                     // served; the route guidance skips it
  engine::Ref<engine::GameObject> particle;  // marker effect

  // Gives this stop's walkers the current bus's front-door route (courtesy scene only).
  void AddPassengerRoute();
  // Replaces the boarding list with this stop's walkers.
  void AddPassengertoMain();
  // In the courtesy scene's school-bus runs, hides the adults and shows the children.
  void CheckCurrentMode();

  void Start() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine SetUp();
  bool InCourtesyScene() const;
  bool SchoolBusRun() const;
  // The walkers that board here: the children on a school-bus run of the courtesy scene, else the adults.
  const ObjectList& Boarding() const;
};

}  // namespace game
