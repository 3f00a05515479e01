#pragma once
// The crane's guided first use on the tutorial level: one control at a time is live (its hand hint
// showing, the others greyed look-alikes), and the next is offered as the crane reaches each
// step: sections out, boom down, a turn each way (set by the scene's colliders), last section out.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class MobileCraneController;

class CraneTutorial : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static engine::Ref<CraneTutorial> cranetutorial;

  std::vector<ObjectRef> CraneUiButtons;       // the real controls
  std::vector<ObjectRef> CraneUiButtonsDummy;  // greyed look-alikes, same order
  std::vector<ObjectRef> CraneUIHands;         // pointing hands, same order
  ObjectRef CraneMainBody;
  ObjectRef Crane_TeleSkop_arm1;
  ObjectRef Crane_TeleSkop_arm2;
  ObjectRef Crane_TeleSkop_arm4;
  int SelectedButtonNu = 0;
  bool Crane_TeleSkop_arm2btn_bool = true;
  bool Crane_TeleSkop_arm1btn_bool = false;
  bool Crane_TeleSkop_arm4btn_bool = false;
  bool CraneMainBody_btnbool = false;
  bool CraneMainBody_btnboolRight = false;
  bool LevelCompleteBool = false;
  bool isTutorial = true;
  engine::Ref<MobileCraneController> craneController;
  ObjectRef CraneUI;

  void Start() override;
  void Update() override;
  // Only the button SelectedButtonNu is live; every other one shows its look-alike.
  void RefreshButtons();

  static void Register(engine::Registry& registry);
};

}  // namespace game
