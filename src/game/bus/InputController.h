#pragma once
// A one-finger drag on the screen turned into a direction: Dir runs -1..1 on both axes (the drag's
// offset from a reference point that follows the finger, as a share of the screen width), and
// `move` says a pointer is down. Dragging also widens the camera's view a little, up to 80 degrees,
// and letting go eases it back to 60. The orbiting camera turns around its target by Dir.x.
//
// Dir and move are shared by every InputController, as the orbit camera reads them without
// knowing which one feeds it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Touch.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {
class Registry;
}

namespace game {

enum class InputTypes {
  Editor = 0,  // the mouse
  Touch = 1,   // touches
};

class InputController : public engine::Component {
 public:
  static glm::vec2 Dir;  // the drag direction, both components in -1..1
  float H_Res = 0.0f;    // screen width in pixels, taken when enabled
  bool Enable_Input = false;
  InputTypes E_inputType = InputTypes::Editor;
  float Min_Input_Treshhold = 0.1f;        // pixels: offsets shorter than this count as no drag
  float Scenctivity = 0.0f;                // per second: how fast the reference point follows the finger
  float DeScenctivity = 0.0f;              // per second: how fast Dir falls back to zero
  float Delta_X = 0.0f;                    // the offset's size as a share of the screen width
  float Delta_Y = 0.0f;                    // the vertical one too, also of the width
  glm::vec2 m_Dir{0.0f};                   // Dir after clamping, for display
  static bool move;                        // a pointer is down
  glm::vec2 DeltaPos{0.0f};                // pixels from the reference point to the pointer
  engine::Ref<engine::Camera> mainCamera;  // the camera whose field of view is zoomed
  float Ray_length = 0.0f;                 // metres
  int LayerMask_Interactable = 0;          // layers the pointer-down ray can hit
  static engine::RaycastHit rayCastHit;    // the last pointer-down hit

  // Follows the first touch (Touch input) or the mouse (Editor input) and calls one of the three
  // pointer operations.
  void Handle_MobileInput();
  void Handle_EditorInput();
  // Positions in screen pixels (z unused).
  void On_PointerDown(const glm::vec3& start_pos);
  void On_PointerDragging(const glm::vec3& C_pos);
  void On_PointerUp();
  // Hook called while dragging; nothing uses it yet.
  void HandleRaycastHitObj(const glm::vec3& pos);
  void LeaveRaycastHitObj();
  // The object under the pointer when it went down, or null.
  engine::GameObject* HitObject() const { return raycatHit_Obj.Get(); }

  void OnEnable() override;
  void Update() override;

  // The field of view while dragging widens up to this and eases back to the rest one, degrees.
  static constexpr float kDragFieldOfView = 80.0f;
  static constexpr float kRestFieldOfView = 60.0f;
  static constexpr float kZoomDegreesPerSecond = 10.0f;

  static void Register(engine::Registry& registry);

 private:
  glm::vec2 PointerPosition() const;
  void Decay();

  glm::vec3 Ini_Pos{0.0f};  // the drag's reference point, pixels (z is 0)
  engine::Touch m_Touch;    // the touch being followed
  engine::Ref<engine::GameObject> raycatHit_Obj;
};

}  // namespace game
