#pragma once
// Keeps an opponent's name tag (a panel of the race screen) over its bus as the camera sees it:
// `height` metres above the bus, drawn at the bus's point on the screen. The tag's child "Plate"
// hides while the bus is behind the camera or further away than `maxDistance`.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class RacerNameTag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;  // the bus the tag belongs to
  float height = 4.2f;                     // metres above the bus's origin
  float maxDistance = 120.0f;              // metres from the camera

  void LateUpdate() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
