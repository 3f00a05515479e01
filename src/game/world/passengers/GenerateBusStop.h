#pragma once
// An editor tool that names a row of stop points BusStop3, BusStop4, ... in their order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class GenerateBusStop : public engine::Component {
 public:
  // The number in the first point's name.
  static constexpr int kFirstNumber = 3;

  std::vector<engine::Ref<engine::GameObject>> pos;  // the stop points
  engine::Ref<engine::GameObject> busStop;           // read by no operation

  // Names the point at index i "BusStop" followed by i + 3; empty slots keep their number.
  void Generate();

  static void Register(engine::Registry& registry);
};

}  // namespace game
