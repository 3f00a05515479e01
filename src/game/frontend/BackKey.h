#pragma once
// The back key in the main menu (Escape, a gamepad's Back): it goes back one panel like the back
// buttons do; with nothing left to go back to it asks whether to quit, and pressed on that question
// it takes the question away again. Sits on the main menu's object beside MainMenuManager and
// BackSystem; it answers every press, so the window never quits behind the player's back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class BackKey : public engine::Component {
 public:
  // Panels that open over the menu without the back stack (profile, avatars, daily reward): the
  // key closes the last open one of them first.
  std::vector<engine::Ref<engine::GameObject>> Popups;

  void Update() override;

  // Goes back one step, as a press of the key does.
  void Press();

  static void Register(engine::Registry& registry);
};

}  // namespace game
