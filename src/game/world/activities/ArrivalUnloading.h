#pragma once
// The unloading at a career arrival bay, and the judge of when it is over. Once the bay has docked
// the bus, the passengers seated in it are taken off the level's boarding lists (so the doors'
// boarding routine sends nobody back in); when the doors open they step out one by one and walk
// from inside the bus along the bus's exit route to the station door, where they go in. The bus's
// seated figures go as its riders do, so an emptied bus shows nobody inside. When the last of them
// has arrived (or at once when nobody rode along), the bay's ActivityCompleted runs, once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class BoardingLists;
class CarrerModeActivity;
class PassengerAI;

class ArrivalUnloading : public engine::Component {
 public:
  using WalkerList = std::vector<engine::Ref<PassengerAI>>;

  engine::Ref<CarrerModeActivity> bay;        // the bay watched; the one on this object when empty
  engine::Ref<engine::GameObject> ExitPoint;  // the station door, where the walk out ends
  float spacing = 1.0f;                       // seconds (game time) between two passengers stepping out
  WalkerList unloading;                       // the passengers taken off the bus; read-only

  void Awake() override;
  void Update() override;

  // The bay's ActivityCompleted has been called.
  bool reported() const { return reported_; }

  static void Register(engine::Registry& registry);

 private:
  // Moves the seated passengers of both boarding lists into `unloading` and empties the lists.
  void TakeSeatedPassengers(BoardingLists& lists);
  engine::Routine Unload();
  void SendOut(PassengerAI& walker);
  // Hides the bus's seated figures past the first `aboard`.
  void HideSeatedFigures(size_t aboard);
  bool AllArrived() const;

  bool started_ = false;
  bool reported_ = false;
};

}  // namespace game
