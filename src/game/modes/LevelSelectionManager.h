#pragma once
// A level-selection screen of its own scene: "Level 1", "Level 2", ... buttons, of which the record's
// LevelUnlocked + 1 first are open, and a fade over to the level's scene or back. The screen takes
// one choice; every later press is ignored until the scene changes.

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/frontend/Scene.h"

namespace engine {
class Registry;
}

namespace game {

class LevelSelectionManager : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;  // each way

  Scene NextScene = Scene::GamePlay;  // where a chosen level plays (editor value)
  Scene PreScene = Scene::ModeSelection;
  // A level button: child 0 its label, child 1 its lock, child 2 its strip.
  std::vector<engine::Ref<engine::Button>> Levels;
  bool pressed = false;                           // a choice has been made
  std::shared_ptr<engine::Sprite> UnlockedStrip;  // the strip of an open button

  void Start() override;

  void SetLevelText();
  // Opens buttons 0 to LevelUnlocked of the record.
  void CheckUnlockLevels();
  void SelectLevel(int i);
  void Back();
  void ButtonPressed();

  static void Register(engine::Registry& registry);
};

}  // namespace game
