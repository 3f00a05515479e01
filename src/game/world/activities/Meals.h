#pragma once
// One entry of the phone's meal or drink menu, on its own object: its title, its price in coins,
// the items of the order (one a line of the order screen) and its picture.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class Meals : public engine::Component {
 public:
  std::string MealName;                // title shown for the order
  int cost = 0;                        // coins the player must hold to order it
  std::vector<std::string> mealsName;  // the items of the order
  std::shared_ptr<engine::Sprite> s;   // picture of the order

  static void Register(engine::Registry& registry);
};

}  // namespace game
