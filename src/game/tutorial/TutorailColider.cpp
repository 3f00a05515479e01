/*
 * Reacts to one tagged collider entering a trigger: it swaps the lesson's controls, stops the
 * crane, releases the next trigger and can start a camera glide. Start has to run before the
 * glide, which overwrites the new camera's pose and needs the end pose saved in temp and tempRot.
 * The glide is spread over frames, so it checks the new camera again after each wait.
 */
#include "game/tutorial/TutorailColider.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/bus/CameraRotate.h"
#include "game/world/activities/MobileCraneController.h"

namespace game {

void TutorailColider::Start() {
  if (!ChangeCamera || !NewCam) return;
  temp = NewCam->transform().position();
  tempRot = NewCam->transform().rotation();
}

void TutorailColider::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != coliderName) return;
  if (OffBtn)
    if (auto* image = OffBtn->GetComponent<engine::Image>()) {
      // Only the Image is switched off and the object itself stays active; a button without an
      // Image is left as it is.
      image->SetEnabled(false);
      image->raycastTarget = false;
    }
  if (auto* crane = MobileCraneController::mobileCraneController.Get()) crane->stopOperating();
  if (OnBtn) OnBtn->SetActive(true);
  if (useNext && nextColider) {
    nextColider->SetActive(true);
    nextColider->transform().SetParent(nullptr, true);
  }
  if (ChangeCamera) StartCoroutine(Glide(kGlideSeconds));
}

engine::Routine TutorailColider::Glide(float duration) {
  if (!OldCam || !NewCam) co_return;
  const glm::vec3 from = OldCam->transform().position();
  // The new camera takes the old one's pose before the two are swapped, so the picture does not
  // jump at the cut.
  NewCam->transform().SetPosition(from);
  NewCam->transform().SetRotation(OldCam->transform().rotation());
  OldCam->SetActive(false);
  NewCam->SetActive(true);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    if (!NewCam) co_return;
    engine::Transform& cam = NewCam->transform();
    // At 1.5 of 3 s the position is halfway between its two fixed ends, while the rotation closes
    // 0.5 / 10 = 0.05 of the turn still left in this frame.
    cam.SetPosition(engine::math::Lerp(from, temp, std::clamp(elapsed / duration, 0.0f, 1.0f)));
    cam.SetRotation(engine::math::Slerp(cam.rotation(), tempRot, elapsed / duration / kTurnSlowdown));
    co_await engine::NextFrame();
    elapsed += time().deltaTime();
  }
  if (!NewCam) co_return;
  NewCam->transform().SetPosition(temp);
  if (auto* follow = NewCam->GetComponent<CameraRotate>()) follow->SetEnabled(true);
}

void TutorailColider::Register(engine::Registry& registry) {
  using C = TutorailColider;
  registry.Add<C>("TutorailColider")
      .Field("OffBtn", &C::OffBtn)
      .Field("OnBtn", &C::OnBtn)
      .Field("ChangeCamera", &C::ChangeCamera)
      .Field("OldCam", &C::OldCam)
      .Field("NewCam", &C::NewCam)
      .Field("coliderName", &C::coliderName)
      .Field("useNext", &C::useNext)
      .Field("nextColider", &C::nextColider)
      .Field("disableSelf", &C::disableSelf)
      .Field("temp", &C::temp);
}

}  // namespace game
