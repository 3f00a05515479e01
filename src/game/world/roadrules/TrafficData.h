#pragma once
// A marker the traffic scenes carry on their cars; it does nothing itself.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class TrafficData : public engine::Component {
 public:
  static void Register(engine::Registry& registry);
};

}  // namespace game
