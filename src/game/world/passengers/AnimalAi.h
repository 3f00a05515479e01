#pragma once
// An animal of a herd crossing the road in front of the held bus (a cow, a goat, a camel):
// switched on by the animal crossing, it walks its route once playing its "Walk" clip, and is
// removed 3 s after the end. A camel stands in its "Idle" clip until it walks. An animal tagged
// "Kid" ends the crossing scene when it reaches the far side, as a child does.

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/CrossingWalk.h"

namespace engine {
class Registry;
}

namespace game {

class AnimalAi : public engine::Component {
 public:
  engine::Ref<engine::Animation> anim;  // clips "Idle" and "Walk"
  bool active = false;                  // walking
  CrossingWalk::Route route;            // the points to walk, in order
  float speed = 1.0f;                   // metres per second
  int currentWaypoint = 0;              // the point being approached
  engine::Ref<engine::GameObject> cam;  // read by no operation
  bool camel = false;                   // stands in its idle clip until it walks

  void Start() override;
  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
