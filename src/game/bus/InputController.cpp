#include "game/bus/InputController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"

namespace game {

glm::vec2 InputController::Dir{0.0f};
bool InputController::move = false;
engine::RaycastHit InputController::rayCastHit;

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// +1 for zero and above, -1 below.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

void InputController::OnEnable() {
  // The drag screens want every frame they can get for a smooth orbit.
  time().SetTargetFrameRate(1000);
  Dir = glm::vec2(0.0f);
  H_Res = static_cast<float>(engine().device().screenWidth);
}

void InputController::Update() {
  if (!Enable_Input) return;
  if (E_inputType == InputTypes::Touch)
    Handle_MobileInput();
  else
    Handle_EditorInput();
  Dir = glm::clamp(Dir, glm::vec2(-1.0f), glm::vec2(1.0f));
  m_Dir = Dir;
}

void InputController::Handle_MobileInput() {
  const engine::Input& input = engine().input();
  if (input.touchCount() == 0) {
    On_PointerUp();
    return;
  }
  m_Touch = input.GetTouch(0);
  switch (m_Touch.phase) {
    case engine::TouchPhase::Began: On_PointerDown(glm::vec3(m_Touch.position, 0.0f)); break;
    case engine::TouchPhase::Moved: On_PointerDragging(glm::vec3(m_Touch.position, 0.0f)); break;
    // A finger held still counts as lifted: the drag dies away under it.
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: On_PointerUp(); break;
  }
}

void InputController::Handle_EditorInput() {
  // The mouse's left button comes in as the touch of the mouse finger.
  const engine::Input& input = engine().input();
  for (const engine::Touch& touch : input.touches()) {
    if (touch.fingerId != engine::Input::kMouseFingerId) continue;
    if (touch.phase == engine::TouchPhase::Began) {
      On_PointerDown(glm::vec3(touch.position, 0.0f));
      return;
    }
    // Held, moving or not: the reference point catches up with a mouse that stands still.
    if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
      On_PointerDragging(glm::vec3(touch.position, 0.0f));
      return;
    }
    break;
  }
  On_PointerUp();
}

glm::vec2 InputController::PointerPosition() const {
  const engine::Input& input = engine().input();
  return input.touchCount() > 0 ? input.GetTouch(0).position : glm::vec2(Ini_Pos);
}

void InputController::On_PointerDown(const glm::vec3& /*start_pos*/) {
  // The reference point is the engine's pointer, which follows the first touch.
  Ini_Pos = glm::vec3(PointerPosition(), 0.0f);
  rayCastHit = engine::RaycastHit{};
  raycatHit_Obj = nullptr;
  if (mainCamera) {
    const engine::Ray ray = mainCamera->ScreenPointToRay(glm::vec2(Ini_Pos));
    engine::RaycastHit hit;
    if (engine().physics().Raycast(ray.origin, ray.direction, Ray_length, hit, LayerMask_Interactable)) {
      rayCastHit = hit;
      if (hit.collider != nullptr) raycatHit_Obj = &hit.collider->gameObject();
    }
  }
  move = true;
}

void InputController::On_PointerDragging(const glm::vec3& C_pos) {
  const float dt = time().deltaTime();
  const glm::vec2 p(C_pos);
  DeltaPos = p - glm::vec2(Ini_Pos);
  // A screen of no width gives no drag rather than a division by zero.
  Delta_X = H_Res > 0.0f ? 1.0f - (H_Res - std::fabs(DeltaPos.x)) / H_Res : 0.0f;
  Delta_Y = H_Res > 0.0f ? 1.0f - (H_Res - std::fabs(DeltaPos.y)) / H_Res : 0.0f;
  const glm::vec2 reference = glm::vec2(Ini_Pos) + (p - glm::vec2(Ini_Pos)) * Clamp01(dt * Scenctivity);
  Ini_Pos = glm::vec3(reference, 0.0f);
  if (glm::length(DeltaPos) > Min_Input_Treshhold)
    Dir = glm::vec2(Delta_X * Sign(DeltaPos.x), Delta_Y * Sign(DeltaPos.y));
  else
    Decay();
  HandleRaycastHitObj(C_pos);
  // Zoom out while dragging, never past the drag view (a wider camera is left alone).
  if (mainCamera && mainCamera->fieldOfView < kDragFieldOfView)
    mainCamera->fieldOfView = std::min(mainCamera->fieldOfView + dt * kZoomDegreesPerSecond, kDragFieldOfView);
}

void InputController::On_PointerUp() {
  Decay();
  LeaveRaycastHitObj();
  if (mainCamera && mainCamera->fieldOfView > kRestFieldOfView)
    mainCamera->fieldOfView =
        std::max(mainCamera->fieldOfView - time().deltaTime() * kZoomDegreesPerSecond, kRestFieldOfView);
  move = false;
}

void InputController::Decay() { Dir = Dir + (glm::vec2(0.0f) - Dir) * Clamp01(time().deltaTime() * DeScenctivity); }

void InputController::HandleRaycastHitObj(const glm::vec3& /*pos*/) {}

void InputController::LeaveRaycastHitObj() { raycatHit_Obj = nullptr; }

void InputController::Register(engine::Registry& registry) {
  // Dir, move and rayCastHit are shared by all and read in code, not set in scenes.
  registry.Add<InputController>("InputController")
      .Field("H_Res", &InputController::H_Res)
      .Field("Enable_Input", &InputController::Enable_Input)
      .Field("E_inputType", &InputController::E_inputType)
      .Field("Min_Input_Treshhold", &InputController::Min_Input_Treshhold)
      .Field("Scenctivity", &InputController::Scenctivity)
      .Field("DeScenctivity", &InputController::DeScenctivity)
      .Field("Delta_X", &InputController::Delta_X)
      .Field("Delta_Y", &InputController::Delta_Y)
      .Field("m_Dir", &InputController::m_Dir)
      .Field("DeltaPos", &InputController::DeltaPos)
      .Field("mainCamera", &InputController::mainCamera)
      .Field("Ray_length", &InputController::Ray_length)
      .Field("LayerMask_Interactable", &InputController::LayerMask_Interactable)
      .Op("On_PointerUp", &InputController::On_PointerUp)
      .Op("LeaveRaycastHitObj", &InputController::LeaveRaycastHitObj);
}

}  // namespace game
