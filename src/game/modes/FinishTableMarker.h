#pragma once
// Marks the player's row in the race's finish table: of `highlights` (one per row, in finish
// order) only the one of the place the player's bus finished in shows. The place is the order in
// which the ranking saw the player's bus (its last racer) pass the last waypoint, which lies on the
// finish line.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class FinishTableMarker : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> highlights;

  // Marks the row as the table opens, and again as the ranking learns more.
  void OnEnable() override { Update(); }
  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
