/*
 * Operates a crane from numbered controls: startOperating stores the number and highlights the
 * part, FixedUpdate passes it to Move on each physics step, and stopOperating ends the movement
 * and restores the material. Nothing moves until Inititate has set isInitiated. Picking and
 * dropping arrive through ObjectPicked and ObjectDropped, which fire events and attach the load to
 * the hook. LevelFinshed hands the scene back to the bus after a pause, while resetCrane lowers
 * and retracts the boom without the player.
 */
#include "game/world/activities/MobileCraneController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/Renderer.h"
#include "game/core/LevelLink.h"
#include "game/modes/LineRendererArrow.h"
#include "game/world/activities/CS_Pickable.h"
#include "game/world/activities/CraneLevel.h"
#include "packages/rope/RopeSimulation.h"

namespace game {

// Set in Awake without a test, so it refers to the crane that woke last.
engine::Ref<MobileCraneController> MobileCraneController::mobileCraneController;

namespace {

using ObjectRef = CS_Controller::ObjectRef;

// The renderer that shows a part: on the part's object, or the first below it (a kit part keeps
// its mesh on a child at its pivot).
engine::Renderer* RendererOf(const ObjectRef& part) {
  if (!part) return nullptr;
  if (auto* own = part->GetComponent<engine::Renderer>()) return own;
  return part->GetComponentInChildren<engine::Renderer>(true);
}

// Brings an angle into the range above -180 up to and including 180: 350 becomes -10 and -180
// becomes 180. Without this a boom slightly below zero could read as nearly 360 and fail the limit
// tests.
float SignedDegrees(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}

float LocalZAngle(const ObjectRef& part) { return part ? SignedDegrees(part->transform().localEulerAngles().z) : 0.0f; }

// The step is multiplied on the right of the current rotation, so the axis is the part's own and
// turns with it.
void TurnLocal(const ObjectRef& part, const glm::vec3& axis, float degrees) {
  if (!part) return;
  engine::Transform& t = part->transform();
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

// The offset is in the parent's space, so a section slides along its parent's axes whatever its
// own rotation.
void Slide(const ObjectRef& part, const glm::vec3& by) {
  if (part) part->transform().SetLocalPosition(part->transform().localPosition() + by);
}

float LocalX(const ObjectRef& part) { return part ? part->transform().localPosition().x : 0.0f; }
float LocalY(const ObjectRef& part) { return part ? part->transform().localPosition().y : 0.0f; }

// The part a control highlights: 1 and 2 the superstructure, 3 and 4 the boom, 5 and 6 the last
// section, 7 and 8 the feet (feet1 here, feet2 beside it); 9, 10 and anything else none.
const ObjectRef* PartOf(const MobileCraneController& crane, int val) {
  // Returns a pointer to the crane's own member, so null means that the control has no part, while
  // a valid pointer may still lead to an empty reference.
  switch (val) {
    case 1:
    case 2: return &crane.body;
    case 3:
    case 4: return &crane.arm1;
    case 5:
    case 6: return &crane.arm4;
    case 7:
    case 8: return &crane.feet1;
    default: return nullptr;
  }
}

}  // namespace

void MobileCraneController::Awake() {
  if (materialToBeChangeWith) materialToBeChangeWith->SetFloat("_Outline", 0.05f);
  mobileCraneController = this;
}

void MobileCraneController::Start() {
  playerNeedsSomething = false;
  // Despite its name, this sound plays for all controls, not just the feet.
  feetLiftSound = gameObject().GetComponent<engine::AudioSource>();
  coilScript = world().FindObjectOfType<rope::RopeSimulation>(true);
}

float MobileCraneController::boomAngle() const { return LocalZAngle(arm1); }

void MobileCraneController::Highlight(int val) {
  const ObjectRef* part = PartOf(*this, val);
  engine::Renderer* renderer = part ? RendererOf(*part) : nullptr;
  if (renderer == nullptr || !materialToBeChangeWith) return;
  // Saved before the swap; afterwards the renderer would report the highlight itself and Restore
  // could not bring the original back.
  tempMaterial = renderer->sharedMaterial();
  // The highlight borrows the part's texture, so the part keeps its surface while it is marked.
  if (tempMaterial) materialToBeChangeWith->mainTexture = tempMaterial->mainTexture;
  renderer->SetSharedMaterial(materialToBeChangeWith);
  // The material of feet2 is not saved. Restore gives it the one from feet1, which relies on both
  // feet wearing the same material.
  if (val == 7 || val == 8)
    if (engine::Renderer* other = RendererOf(feet2)) other->SetSharedMaterial(materialToBeChangeWith);
}

void MobileCraneController::Restore(int val) {
  const ObjectRef* part = PartOf(*this, val);
  if (part == nullptr || !tempMaterial) return;
  if (engine::Renderer* renderer = RendererOf(*part)) renderer->SetSharedMaterial(tempMaterial);
  if (val == 7 || val == 8)
    if (engine::Renderer* other = RendererOf(feet2)) other->SetSharedMaterial(tempMaterial);
}

void MobileCraneController::startOperating(int val) {
  // A control pressed before the last one was released: tempMaterial has room for one material, so
  // the old part is restored first. Pressing 3 and then 5 gives the boom its material back before
  // the last section is marked. canvasButtonValue must still hold the old number at this point.
  if (!materialsChangedList.empty()) {
    Restore(canvasButtonValue);
    materialsChangedList.clear();
  }
  materialsChangedList.push_back(val);
  canvasButtonValue = val;
  playerNeedsSomething = true;
  if (feetLiftSound) feetLiftSound->Play();
  Highlight(val);
}

// canvasButtonValue keeps its number after the release; clearing playerNeedsSomething is what
// stops FixedUpdate from moving the part.
void MobileCraneController::stopOperating() {
  Restore(canvasButtonValue);
  materialsChangedList.clear();
  playerNeedsSomething = false;
  if (canvasButtonValue == 7) onFeetDown.Invoke(engine());
  // Raising counts only if feet1 has passed 0.4 by the release, while releasing control 7 fires
  // onFeetDown at any height.
  if (canvasButtonValue == 8 && LocalY(feet1) > 0.4f) onFeetUp.Invoke(engine());
  if (feetLiftSound) feetLiftSound->Stop();
}

void MobileCraneController::FixedUpdate() {
  // Physics steps keep the distance per second steady for controls 5 to 8, whose steps are fixed
  // lengths not scaled by dt.
  if (isInitiated && playerNeedsSomething) Move(canvasButtonValue, engine().time().fixedDeltaTime());
}

// The limits are tested before the step, so a part may pass its limit by at most one step.
void MobileCraneController::Move(int val, float dt) {
  const glm::vec3 up(0, 1, 0), z(0, 0, 1);
  switch (val) {
    case 1: TurnLocal(body, up, -bodyTorqueValue * dt); break;
    case 2: TurnLocal(body, up, bodyTorqueValue * dt); break;
    case 3:
      if (boomAngle() < arm1UpLimit) TurnLocal(arm1, z, arm1TorqueValue * dt);
      break;
    case 4:
      if (boomAngle() > arm1DownLimit) TurnLocal(arm1, z, -arm1TorqueValue * dt);
      break;
    // Each section is tested against its own limit, so one may stop while the others go on. All
    // three share the step arm4AddForceValue.
    case 5:
      if (LocalX(arm2) < arm2ForwardLimit) Slide(arm2, {arm4AddForceValue, 0, 0});
      if (LocalX(arm3) < arm3ForwardLimit) Slide(arm3, {arm4AddForceValue, 0, 0});
      if (LocalX(arm4) < arm4ForwardLimit) Slide(arm4, {arm4AddForceValue, 0, 0});
      break;
    case 6:
      if (LocalX(arm2) > arm2BackwardLimit) Slide(arm2, {-arm4AddForceValue, 0, 0});
      if (LocalX(arm3) > arm3BackwardLimit) Slide(arm3, {-arm4AddForceValue, 0, 0});
      if (LocalX(arm4) > arm4BackwardLimit) Slide(arm4, {-arm4AddForceValue, 0, 0});
      break;
    case 7:
      // feet1 decides for both feet, and feet2 copies its steps. Lowering by one unit takes 100
      // physics steps and raising by one takes 10.
      if (LocalY(feet1) > feetDownLimit) {
        Slide(feet1, {0, -0.01f, 0});
        Slide(feet2, {0, -0.01f, 0});
      }
      break;
    case 8:
      if (LocalY(feet1) < feetUpLimit) {
        Slide(feet1, {0, 0.1f, 0});
        Slide(feet2, {0, 0.1f, 0});
      }
      break;
    case 9:
    case 10:
      if (coilScript) {
        // Control 9 lengthens the rope by 2 units a second and 10 shortens it at the same rate.
        // The length is changed before UpdateSpring is called.
        coilScript->ropeLength += (val == 9 ? 2.0f : -2.0f) * dt;
        coilScript->UpdateSpring();
      }
      break;
    default: break;
  }
}

void MobileCraneController::Inititate() {
  CS_Controller::Inititate();
  isInitiated = true;
  // The arrow needs a target, so a crane started without toPickup runs with no arrow drawn from
  // here.
  if (toPickup && rendererArrow) rendererArrow->startDrawing(toPickup);
}

void MobileCraneController::Inititate(engine::Ref<engine::GameObject> toPick) {
  // Stored first, because the other overload reads toPickup to aim the arrow.
  toPickup = toPick;
  Inititate();
}

void MobileCraneController::CompleteTask() {
  if (rendererArrow) rendererArrow->stopDrawing();
  CS_Controller::CompleteTask();
}

void MobileCraneController::ObjectPicked(CS_Pickable& p) {
  onPickupObject.Invoke(engine());
  if (!hook) return;
  // Parented without keeping the world pose, then zeroed: the load sits exactly at the hook's
  // pivot with its rotation, wherever it was picked up. The event fires even when there is no
  // hook.
  p.transform().SetParent(&hook->transform(), false);
  p.transform().SetLocalPosition(glm::vec3(0.0f));
  p.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void MobileCraneController::ObjectDropped(CS_Pickable&) {
  onDropObject.Invoke(engine());
  Invoke(
      [this] {
        // Runs a second after the drop, so the hook is tested again at that time.
        if (hook) hook->SetTag("craneHook");
      },
      1.0f);
}

void MobileCraneController::ChangeTarget(engine::Ref<engine::GameObject> target) {
  if (rendererArrow) rendererArrow->ChangeTarget(target);
  if (target && !target->activeInHierarchy()) target->SetActive(true);
}

void MobileCraneController::LevelFinshed() { StartCoroutine(Finish()); }

engine::Routine MobileCraneController::Finish() {
  co_await engine::WaitForSeconds(2.0f);
  // Looked up after the wait, so a level that went away in those two seconds is not used.
  CraneLevel* level = LevelLink::Find<CraneLevel>(world());
  if (level != nullptr) {
    level->ShowCraneScreen(CraneScreen::VehicleCamera, true);
    if (engine::GameObject* crane = level->craneObject()) crane->SetActive(false);
    level->SetObjective(kRouteCleared);
    level->ShowCraneScreen(CraneScreen::ObjectivePanel, true);
    level->SetCraneArmed(false);
    level->ShowCraneScreen(CraneScreen::GameplayPanel, true);
    level->ShowCraneScreen(CraneScreen::WheelInput, true);
    // The bus is released last, after the panels and the driving input have been shown.
    level->SetBusHeld(false);
  }
  // The rock fall switched the ambient traffic off; a hidden root is found by its path.
  if (engine::GameObject* traffic = world().FindByPath("TrafficHolder")) traffic->SetActive(true);
}

void MobileCraneController::LevelCompleteCall() {
  if (CraneUI) CraneUI->SetActive(false);
}

void MobileCraneController::resetCrane() {
  // Drops the held control, so that Move does not push the boom against the reset.
  playerNeedsSomething = false;
  StartCoroutine(resetCraneLoop());
}

// One step a frame from the frame after the call; after the frame that finds every part within its
// limit the routine ends on the next.
engine::Routine MobileCraneController::resetCraneLoop() {
  for (;;) {
    co_await engine::NextFrame();
    const float dt = engine().time().deltaTime();
    bool done = true;
    // The boom comes down while the sections slide in, all in the same frames. The body, feet and
    // rope are left as they stand.
    if (boomAngle() > arm1DownLimit) {
      TurnLocal(arm1, {0, 0, 1}, -arm1TorqueValue * dt);
      done = false;
    }
    const std::array<std::pair<const ObjectRef*, float>, 3> sections{
        {{&arm2, arm2BackwardLimit}, {&arm3, arm3BackwardLimit}, {&arm4, arm4BackwardLimit}}};
    for (const auto& [part, limit] : sections) {
      if (LocalX(*part) > limit) {
        // One full step per rendered frame here, not per physics step, so the time to retract
        // depends on the frame rate; the boom's turn is scaled by dt.
        Slide(*part, {-arm4AddForceValue, 0, 0});
        done = false;
      }
    }
    if (done) {
      co_await engine::NextFrame();
      break;
    }
  }
}

// Move multiplies this by dt, so the body now swings at 20 degrees a second in place of the
// registered value.
void MobileCraneController::ChangingTorqueValue() { bodyTorqueValue = 20.0f; }

void MobileCraneController::ChangingCameras() {
  if (Cameras.size() < 2) return;
  // The first camera's own state decides the switch, and a missing first camera counts as hidden.
  // The zoom buttons follow it: they are shown with the first camera and hidden with the second.
  const bool firstShown = Cameras[0] && Cameras[0]->activeSelf();
  if (firstShown) {
    Cameras[0]->SetActive(false);
    if (Cameras[1]) Cameras[1]->SetActive(true);
  } else {
    if (Cameras[1]) Cameras[1]->SetActive(false);
    if (Cameras[0]) Cameras[0]->SetActive(true);
  }
  for (const auto& button : zoombtns)
    if (button) button->SetActive(!firstShown);
}

void MobileCraneController::Register(engine::Registry& registry) {
  using C = MobileCraneController;
  auto type = registry.Add<C>("MobileCraneController");
  // The limits and speeds are registered fields, so the ranges that Move keeps to can differ
  // between cranes.
  Fields(type)
      .Field("onFeetUp", &C::onFeetUp)
      .Field("onFeetDown", &C::onFeetDown)
      .Field("body", &C::body)
      .Field("arm1", &C::arm1)
      .Field("arm2", &C::arm2)
      .Field("arm3", &C::arm3)
      .Field("arm4", &C::arm4)
      .Field("feet1", &C::feet1)
      .Field("feet2", &C::feet2)
      .Field("hook", &C::hook)
      .Field("bodyTorqueValue", &C::bodyTorqueValue)
      .Field("arm1TorqueValue", &C::arm1TorqueValue)
      .Field("arm4AddForceValue", &C::arm4AddForceValue)
      .Field("arm1UpLimit", &C::arm1UpLimit)
      .Field("arm1DownLimit", &C::arm1DownLimit)
      .Field("arm2ForwardLimit", &C::arm2ForwardLimit)
      .Field("arm2BackwardLimit", &C::arm2BackwardLimit)
      .Field("arm3ForwardLimit", &C::arm3ForwardLimit)
      .Field("arm3BackwardLimit", &C::arm3BackwardLimit)
      .Field("arm4ForwardLimit", &C::arm4ForwardLimit)
      .Field("arm4BackwardLimit", &C::arm4BackwardLimit)
      .Field("feetUpLimit", &C::feetUpLimit)
      .Field("feetDownLimit", &C::feetDownLimit)
      .Field("materialToBeChangeWith", &C::materialToBeChangeWith)
      .Field("rendererArrow", &C::rendererArrow)
      .Field("CraneUI", &C::CraneUI)
      .Field("Cameras", &C::Cameras)
      .Field("zoombtns", &C::zoombtns)
      .Op("startOperating", &C::startOperating)
      .Op("stopOperating", &C::stopOperating)
      .Op("LevelFinshed", &C::LevelFinshed)
      .Op("LevelCompleteCall", &C::LevelCompleteCall)
      .Op("resetCrane", &C::resetCrane)
      .Op("ChangingTorqueValue", &C::ChangingTorqueValue)
      .Op("ChangingCameras", &C::ChangingCameras);
}

}  // namespace game
