#pragma once
// A school child crossing the road in front of the held bus: switched on by the school crossing,
// it walks its route once with the "Walk" flag of its animator set, and is removed 3 s after the
// end. Children carry the tag "Kid", so the first to reach the far side ends the crossing scene.
// The flag is never cleared: a child that has stopped keeps walking on the spot until it goes.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/CrossingWalk.h"

namespace engine {
class Registry;
}

namespace game {

class KidsAi : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;   // bool parameter "Walk"
  bool active = false;                  // walking
  CrossingWalk::Route route;            // the points to walk, in order
  float speed = 1.0f;                   // metres per second
  int currentWaypoint = 0;              // the point being approached
  engine::Ref<engine::GameObject> cam;  // read by no operation

  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
