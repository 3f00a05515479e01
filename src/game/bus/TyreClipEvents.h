#pragma once
// On the flat tyre and on the spare: their removal and fitting clips end on the tyre's own object;
// this passes those ends on to the bus the tyre belongs to (the nearest myController above it).

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class TyreClipEvents : public engine::Component {
 public:
  void FlatTireDone();
  void StupinyTireDone();

  static void Register(engine::Registry& registry);
};

}  // namespace game
