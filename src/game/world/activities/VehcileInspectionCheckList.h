#pragma once
// The pre-departure inspection: each time the checklist is shown the engine is started and revved,
// the front door closes and the items tick off one by one, half a second apart, with a beep each;
// a second after the last the driving screen and the next panel come up and the checklist goes.
// With n items it takes 2 + 0.5 n seconds.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class VehcileInspectionCheckList : public engine::Component {
 public:
  static constexpr float kItemSeconds = 0.5f;

  std::vector<engine::Ref<engine::Image>> Icons;           // the item icons, in order
  std::vector<engine::Ref<engine::Text>> IconName;         // the item names, same order
  std::vector<engine::Ref<engine::GameObject>> Checkmark;  // the tick marks, same order
  engine::Ref<engine::GameObject> tutorailPanel;           // shown at the end

  void OnEnable() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine CheckAll();
};

}  // namespace game
