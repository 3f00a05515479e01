#pragma once
// A volume of the crane lesson. When the part named by its tag enters it (the crane's hook
// reaching where the lesson wanted it), the crane stops, the control just used is locked and the
// next one revealed, the lesson's next volume is put out, and the view may glide over 3 s from
// the old camera to the new one's own pose before that camera takes over.

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class TutorailColider : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static constexpr float kGlideSeconds = 3.0f;
  // The rotation turns this much more slowly than the position moves: each frame by
  // elapsed / kGlideSeconds / kTurnSlowdown of what is left.
  static constexpr float kTurnSlowdown = 10.0f;

  ObjectRef OffBtn;  // the control to lock
  ObjectRef OnBtn;   // the control to reveal
  bool ChangeCamera = false;
  ObjectRef OldCam;
  ObjectRef NewCam;
  std::string coliderName;  // the tag of the collider that sets it off
  bool useNext = false;
  ObjectRef nextColider;          // the lesson's next volume
  bool disableSelf = false;       // read by no operation
  glm::vec3 temp{0.0f};           // NewCam's own world position, taken as the lesson starts
  glm::quat tempRot{1, 0, 0, 0};  // and its rotation (kept in play only: no scene sets it)

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Glide(float duration);
};

}  // namespace game
