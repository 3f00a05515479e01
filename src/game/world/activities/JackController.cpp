#include "game/world/activities/JackController.h"

#include "engine/animation/AnimationCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void JackController::Start() {
  // The lift clip only moves by its normalised time, following the slider.
  if (anim && anim->Play(animname))
    if (auto* state = anim->state(animname)) state->speed = 0.0f;
  Show(Wheel, false);
  Show(FlatTire, true);
  if (frontLeft) orginalSuspension = frontLeft->suspensionDistance;
  for (engine::Transform* t = transform().parent(); t != nullptr && !bus_; t = t->parent())
    bus_ = t->gameObject().GetComponent<myController>();
}

engine::Slider* JackController::Slider() const {
  if (slider) return slider.Get();
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  return level != nullptr ? level->jackSlider() : nullptr;
}

void JackController::ScrubLift(float normalized) {
  if (!anim) return;
  if (auto* state = anim->state(animname)) {
    state->SetNormalizedTime(normalized);
    anim->Sample();
  }
}

void JackController::MoveJackHandle() {
  if (inMovement || v >= 1.0f) return;
  // The jack and the wheel camera stay where they stand while the bus rises above them; the
  // placing clip has done its work.
  if (auto* placing = gameObject().GetComponent<engine::Animator>()) world().Destroy(*placing);
  transform().SetParent(nullptr, true);
  if (bus_ && bus_->FlatTireCam) bus_->FlatTireCam->transform().SetParent(nullptr, true);
  inMovement = true;
  if (JackHandle) JackHandle->SetTrigger("Move");
  v += kPumpLift;
  if (SoundManager::Instance) {
    SoundManager::Instance->PlaySingleSFX(SoundType::JackPress);
    SoundManager::Instance->PlayandGenerateSound(SoundType::JackHandle);
  }
  if (frontLeft) frontLeft->suspensionDistance += kPumpSuspension;
  StartCoroutine(c());
}

engine::Routine JackController::c() {
  co_await engine::WaitForSeconds(kPumpSeconds);
  inMovement = false;
}

void JackController::Update() {
  const float dt = time().deltaTime();
  engine::Slider* lift = Slider();
  if (!stopMovement && lift != nullptr) {
    lift->SetValue(engine::math::Lerp(lift->value(), v, dt * speed));
    // The easing creeps towards the top in ever smaller steps and in single precision stalls a hair
    // below it; waiting for exactly 1 would leave the bus on the jack for good.
    if (lift->value() >= kLifted) lift->SetValue(1.0f);
    ScrubLift(lift->value());
    if (lift->value() == 1.0f) {
      if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world())) {
        level->ShowRoadsideScreen(RoadsideScreen::JackControlBtn, false);
        level->ShowRoadsideScreen(RoadsideScreen::DrillBtn, true);
      }
      stopMovement = true;
    }
  }
  if (movetoOrginalPosition) {
    v = engine::math::Lerp(v, 0.0f, dt * speed / 3.0f);
    ScrubLift(v);
    if (frontLeft)
      frontLeft->suspensionDistance =
          engine::math::Lerp(frontLeft->suspensionDistance, orginalSuspension, dt * speed / 3.0f);
    if (v <= kLowered) {
      v = 0.0f;
      if (frontLeft) frontLeft->suspensionDistance = orginalSuspension;
      movetoOrginalPosition = false;
      gameObject().SetActive(false);
    }
  }
}

void JackController::OnDisable() {
  if (!movetoOrginalPosition) return;
  // Hidden mid-way down: the wheel takes the rest of the way at once rather than keeping the
  // leftover lift for the rest of the level.
  movetoOrginalPosition = false;
  v = 0.0f;
  ScrubLift(0.0f);
  if (frontLeft) frontLeft->suspensionDistance = orginalSuspension;
}

void JackController::ShowGoodWheel() { Show(Wheel, true); }

void JackController::Register(engine::Registry& registry) {
  using C = JackController;
  registry.Add<C>("JackController")
      .Field("JackHandle", &C::JackHandle)
      .Field("v", &C::v)
      .Field("inMovement", &C::inMovement)
      .Field("slider", &C::slider)
      .Field("animname", &C::animname)
      .Field("anim", &C::anim)
      .Field("speed", &C::speed)
      .Field("frontLeft", &C::frontLeft)
      .Field("Wheel", &C::Wheel)
      .Field("FlatTire", &C::FlatTire)
      .Field("orginalSuspension", &C::orginalSuspension)
      .Field("stopMovement", &C::stopMovement)
      .Field("movetoOrginalPosition", &C::movetoOrginalPosition)
      .Op("MoveJackHandle", &C::MoveJackHandle);
}

}  // namespace game
