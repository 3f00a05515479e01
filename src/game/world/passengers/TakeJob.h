#pragma once
// A job button of the career job board: taking the job fixes the destination station, the route
// instructions and the fare, shows the destination zone and the driving screen, and asks the
// player to start the engine. The board fills the button's id and reward when it opens.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace engine {
class Registry;
}

namespace game {

class TakeJob : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  int id = 0;                             // the job's index, also the destination station's index
  std::vector<std::string> StationNames;  // destination names by index, the end of the route key
  int reward = 0;                         // coins the job pays

  // The board opens: it fills its rows (this button's among them).
  void OnEnable() override;
  void Start() override;
  // Takes the job.
  void ButtonClicked();

  static void Register(engine::Registry& registry);
};

}  // namespace game
