#pragma once
// Marks the object that holds a route's points in the scene; it does nothing by itself.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class CreateRoute : public engine::Component {
 public:
  static void Register(engine::Registry& registry);
};

}  // namespace game
