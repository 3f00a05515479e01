#pragma once
// For a practice scene started on its own (not from the menus): puts the mode and level whose
// tutorial it teaches into the progress record and saves it as the scene wakes, before the level
// controller loads the record at its start, so the level plays as that mode's level would.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class TutorialModeRecord : public engine::Component {
 public:
  std::string mode = "Jungle";  // the record's currentMode
  int level = 0;                // the record's currentLevel

  void Awake() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
