#pragma once
// A mode-selection screen of its own scene: each choice fades over to the scene that serves it
// (the free drive, the level selection, the helicopter selection, or back to the one before).
// The screen takes one choice; every later press is ignored until the scene changes.

#include <string>

#include "engine/core/Component.h"
#include "game/frontend/Scene.h"

namespace engine {
class Registry;
}

namespace game {

class ModeSelectionManager : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;  // each way

  // The scenes of the choices (editor values).
  Scene FreeModeScene = Scene::GamePlay;
  Scene LevelSelectionScene = Scene::LevelSelection;
  Scene PreScene = Scene::MainMenu;
  Scene HelicopterSelection = Scene::HelicopterSelection;
  bool pressed = false;  // a choice has been made

  void Start() override;

  // "Free" goes to FreeModeScene, any other mode to LevelSelectionScene; the record is saved.
  void ModeSelection(const std::string& mode);
  void Back();
  void Heli();
  void ButtonPressed();

  static void Register(engine::Registry& registry);

 private:
  void Choose(Scene scene, bool save);
};

}  // namespace game
