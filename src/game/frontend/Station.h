#pragma once
// The display record of one station of the career map: its fleet and equipment figures, its
// status picture, name label, quality stars and the upgrade and unlock buttons. Filled in the
// scene; the map's operations do not read it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class Station : public engine::Component {
 public:
  int totalBus = 0;
  int passengerCount = 0;
  bool needScreen = false;
  bool needMeal = false;
  engine::Ref<engine::Image> statusImg;
  engine::Ref<engine::Text> name;
  std::vector<engine::Ref<engine::Image>> QualityStarts;  // the star pictures
  engine::Ref<engine::Button> UpgradeBtn;
  engine::Ref<engine::Button> UnlockBtn;
  int UpgradePrice = 0;  // coins

  static void Register(engine::Registry& registry);
};

}  // namespace game
