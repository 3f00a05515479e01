#pragma once
// The main menu's back button. Two parallel lists act as one stack: entry k of ActivePanel was
// opened over entry k of LastPanels. Back closes the newest panel and re-opens the one under it.
// The lists live as long as the menu scene: every load of it starts with an empty stack.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class BackSystem : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // The back stack of the running menu scene; set when it wakes.
  static engine::Ref<BackSystem> Instance;

  std::vector<ObjectRef> LastPanels;   // the panels to go back to
  std::vector<ObjectRef> ActivePanel;  // the panels opened over them
  ObjectRef BackImg, SettingImg;       // pictures of the scene; not written

  void Awake() override;

  // Records that `opened` was opened over `under`.
  void Push(const ObjectRef& under, const ObjectRef& opened);
  // Hides the newest opened panel, shows the newest panel under it, and plays the menu's button
  // sound. Each list loses the first entry equal to the panel taken, which is the earlier one when
  // a panel stands twice. Does nothing when there is nothing to go back to.
  void Back();

  static void Register(engine::Registry& registry);
};

}  // namespace game
