#pragma once
// One rim set of a garage bus: its four wheel objects and, for a bus with twin rear wheels or a
// third axle, the further wheels. Set 0 is the bus's own wheels; the others are whole wheel
// objects shown in their place.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class Rims : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef FL, FR, RR, RL;
  bool haveExtraWeek = false;  // the bus has further wheels (extraWheel)
  std::vector<ObjectRef> extraWheel;

  // The four wheels, then the further ones when the set has them.
  std::vector<engine::GameObject*> Wheels() const;

  static void Register(engine::Registry& registry);
};

}  // namespace game
