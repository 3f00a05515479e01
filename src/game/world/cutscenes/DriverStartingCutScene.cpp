/*
 * Plays the opening talk as a chain of delayed steps. Update walks the driver along the waypoints
 * until oneTime is set; from then on each step shows its part and hands the next one to After,
 * which both starts the timer and keeps the step in pending_. AudioCompleted passes the turn
 * between driver and manager until ConversionCompleted picks the level's variant. SkipToEnd relies
 * on pending_: it stops the timers and runs the waiting steps one after another until none is
 * left.
 */
#include "game/world/cutscenes/DriverStartingCutScene.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "game/world/cutscenes/SkipSystem.h"

namespace game {

namespace {

using Show = CutsceneHold;

// An index outside the list gives an empty value, so the text and clip lists may differ in length:
// a missing line shows as empty text and a missing clip as null.
template <class T>
T At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : T{};
}

// Turns `figure` about the vertical axis only, toward `target` by `factor` (1 faces it fully).
void TurnToward(engine::Transform& figure, const glm::vec3& target, float factor) {
  const glm::vec3 direction = target - figure.position();
  // With no horizontal distance there is no heading to turn to, so the figure keeps its rotation.
  if (glm::length(glm::vec2(direction.x, direction.z)) < 1e-4f) return;
  const glm::quat turned = engine::math::Slerp(figure.rotation(), engine::math::LookRotation(direction), factor);
  // Only the yaw of the blended rotation is kept, so a target higher or lower than the figure does
  // not tilt it.
  figure.SetRotation(engine::math::Euler(glm::vec3(0.0f, engine::math::EulerAngles(turned).y, 0.0f)));
}

}  // namespace

void DriverStartingCutScene::Start() {
  // A scene skipped before its first frame stays over.
  if (!conversationOver_) Show::Show(canvas, true);
}

void DriverStartingCutScene::Update() {
  if (!oneTime) Walk();
}

void DriverStartingCutScene::Walk() {
  // Is -1 for an empty path, so the comparison below fails at once and the talk starts in the
  // first update.
  const int last = static_cast<int>(waypoints.size()) - 1;
  const engine::GameObject* point = At(waypoints, currentWaypoint).Get();
  if (Driver && point != nullptr) {
    engine::Transform& figure = Driver->transform();
    const glm::vec3 target = point->transform().position();
    distance = glm::distance(figure.position(), target);
    if (distance >= kReachDistance) {
      // At 2 m/s and a frame of 0.02 s the step is 0.04 m and the turn factor 0.01, so the driver
      // swings round gradually while walking.
      const float step = speed * time().deltaTime();
      figure.SetPosition(engine::math::MoveTowards(figure.position(), target, step));
      TurnToward(figure, target, kTurnRate * time().deltaTime());
      return;
    }
  }
  // A path without a driver or without points has nothing to walk: the talk starts.
  if (currentWaypoint < last) {
    // Moves on one point a frame. With three points the index goes 0, 1, 2, and reaching point 2
    // ends the walk.
    ++currentWaypoint;
    return;
  }
  IdleAndShiftCamera();
  // Stops Update from walking again; without it the talk would be started anew every frame.
  oneTime = true;
}

void DriverStartingCutScene::IdleAndShiftCamera() {
  if (animator) animator->SetBool("Idle", true);
  // The camera cuts at once, while the first line waits 1.5 s behind it.
  After(kTalkDelay, [this] { StartConversation(); });
  if (Driver && Manager) TurnToward(Driver->transform(), Manager->transform().position(), 1.0f);
  Show::Show(MainCamera, false);
  Show::Show(TalkingCamera, true);
}

void DriverStartingCutScene::StartConversation() {
  // The opening line is number 0, and driverCurrentClip is left alone: AudioCompleted moves it on
  // when this line ends.
  PlaySoundWithCallback(DriverAudioSource.Get(), At(DriverClips, 0), [this] { AudioCompleted(); });
  Show::Show(DriverUiCanvas, true);
  if (animator) animator->SetBool("Talking", true);
  if (DriverText) DriverText->text = At(DriverMassage, 0);
  DriverTalking = true;
}

void DriverStartingCutScene::AudioCompleted() {
  if (DriverTalking) {
    if (driverCurrentClip >= static_cast<int>(DriverClips.size()) - 1) {
      // The counters stay as they are here; the last bubble remains up for the 2 s pause.
      After(kEndPause, [this] { ConversionCompleted(); });
      return;
    }
    PlaySoundWithCallback(ManagerAudioSource.Get(), At(ManagerClips, managerCurrentClip), [this] { AudioCompleted(); });
    ++driverCurrentClip;
    Show::Show(DriverUiCanvas, false);
    Show::Show(ManagerUiCanvas, true);
    if (animator) animator->SetBool("Talking", false);
    if (ManagerText) ManagerText->text = At(ManagerMassage, managerCurrentClip);
    DriverTalking = false;
    return;
  }
  // The manager has no line after their last: the talk stands there until skipped.
  if (managerCurrentClip >= static_cast<int>(ManagerClips.size()) - 1) return;
  PlaySoundWithCallback(DriverAudioSource.Get(), At(DriverClips, driverCurrentClip), [this] { AudioCompleted(); });
  ++managerCurrentClip;
  Show::Show(ManagerUiCanvas, false);
  Show::Show(DriverUiCanvas, true);
  if (animator) animator->SetBool("Talking", true);
  if (DriverText) DriverText->text = At(DriverMassage, driverCurrentClip);
  DriverTalking = true;
}

void DriverStartingCutScene::ConversionCompleted() {
  // Set before the variant is chosen: Start reads it to keep the canvas hidden, and SkipToEnd
  // returns it.
  conversationOver_ = true;
  // The route variant changes over at once. The other two raise the cover screen first and leave
  // their last step to After, so a skip runs that step too.
  if (Level2) {
    Show::Show(canvas, false);
    Show::Show(TalkingCamera, false);
    Show::Show(RoutePanel, true);
  } else {
    Show::Show(canvas, false);
    CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world());
    if (level != nullptr) level->ShowCutsceneScreen(CutsceneScreen::LoadingScrenPanel, true);
    if (PoliceStop) {
      Show::Show(TalkingCamera, false);
      After(kDocumentCover, [this] { ActiveDocumentPanel(); });
    } else {
      if (DriverAudioSource) DriverAudioSource->SetEnabled(false);
      if (ManagerAudioSource) ManagerAudioSource->SetEnabled(false);
      Show::Show(TalkingCamera, false);
      After(kGarageCover, [this] { ActiveGarageScene(); });
    }
  }
  if (ManagerAudioSource) ManagerAudioSource->SetEnabled(false);
  if (DriverAudioSource) DriverAudioSource->SetEnabled(false);
}

void DriverStartingCutScene::PlaySoundWithCallback(engine::AudioSource* audio, const Clip& clip,
                                                   std::function<void()> callback) {
  // A skipped scene is silent: the lines are only shown.
  if (!skipping_ && audio != nullptr && clip) {
    audio->loop = false;
    audio->clip = clip;
    audio->Play();
  }
  // The wait follows the clip, not the audio source: a line with a clip but no source still stays
  // up for the clip's length, and a line without a clip passes after 0 s.
  After(clip ? clip->length : 0.0f, std::move(callback));
}

void DriverStartingCutScene::ActiveGarageScene() {
  if (!GarageCam && !GaragePanel) {
    // No garage in this level: after the cover screen the level would stand still, so it drives on.
    if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world()))
      level->ShowCutsceneScreen(CutsceneScreen::LoadingScrenPanel, false);
    SkipSystem::DriveOn(world());
    gameObject().SetActive(false);
    return;
  }
  // The garage camera comes on before the cover screen is lifted, so the view uncovered is already
  // the garage.
  Show::Show(GarageCam, true);
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world()))
    level->ShowCutsceneScreen(CutsceneScreen::LoadingScrenPanel, false);
  Show::Show(GaragePanel, true);
  gameObject().SetActive(false);
}

// Lifts the cover screen and opens the check on currentDocumet. Unlike the garage variant, it
// leaves the scene's object active.
void DriverStartingCutScene::ActiveDocumentPanel() {
  CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world());
  if (level == nullptr) return;
  level->ShowCutsceneScreen(CutsceneScreen::LoadingScrenPanel, false);
  level->AskForDocument(currentDocumet);
}

void DriverStartingCutScene::FootStepSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::FootStepSound);
}

bool DriverStartingCutScene::SkipToEnd() {
  // Must come first: from here PlaySoundWithCallback makes no sound and After starts no timer,
  // only filling pending_.
  skipping_ = true;
  // Drops the running wait but not pending_, which still holds the step that wait would have
  // called.
  StopAllCoroutines();
  StopVoices();
  // Only a scene skipped during the walk needs this. Once the talk is under way, the driver
  // already stands in place and pending_ holds the next step.
  if (!oneTime) {
    // Where the walk would have ended: just inside the reach of the last point, on the way in.
    if (const engine::GameObject* end = waypoints.empty() ? nullptr : waypoints.back().Get(); end && Driver) {
      const engine::GameObject* before = waypoints.size() > 1 ? waypoints[waypoints.size() - 2].Get() : nullptr;
      const glm::vec3 last = end->transform().position();
      const glm::vec3 from = before != nullptr ? before->transform().position() : Driver->transform().position();
      // Points from the last waypoint back along the way in. With the last point at x = 10 and the
      // one before at x = 0, the driver is put at x = 10 - 0.495 = 9.505. If the two are no more
      // than 0.5 m apart, the offset is zero and the driver stands on the point itself.
      const glm::vec3 back = glm::length(from - last) > kReachDistance ? glm::normalize(from - last) : glm::vec3(0.0f);
      Driver->transform().SetPosition(last + back * (kReachDistance * 0.99f));
    }
    currentWaypoint = waypoints.empty() ? 0 : static_cast<int>(waypoints.size()) - 1;
    // Leaves StartConversation in pending_, which gives the loop below its first step.
    IdleAndShiftCamera();
    oneTime = true;
  }
  // Each step leaves the next one waiting, as a watched scene would, and it is taken at once, after
  // the step has finished (a line's counters move on after its clip has started).
  while (pending_) std::exchange(pending_, nullptr)();
  skipping_ = false;
  return conversationOver_;
}

void DriverStartingCutScene::After(float seconds, std::function<void()> call) {
  // Holds a single step. Each step here calls After at most once; a second call before the first
  // has run would replace it, and a skip would miss the earlier one.
  pending_ = call;
  if (!skipping_) StartCoroutine(DelayedCallback(seconds, std::move(call)));
}

engine::Routine DriverStartingCutScene::DelayedCallback(float seconds, std::function<void()> call) {
  co_await engine::WaitForSeconds(seconds);
  // Cleared before the call, because the call may put the next step here. Clearing it afterwards
  // would wipe that step, and a skip would find nothing to play.
  pending_ = nullptr;
  call();
}

void DriverStartingCutScene::StopVoices() {
  if (DriverAudioSource) DriverAudioSource->Stop();
  if (ManagerAudioSource) ManagerAudioSource->Stop();
}

void DriverStartingCutScene::Register(engine::Registry& registry) {
  using C = DriverStartingCutScene;
  // The names are the keys the fields and operations are registered under, so the odd spellings
  // must match their users. The private run state (skipping_, conversationOver_, pending_) is not
  // registered.
  registry.Add<C>("DriverStartingCutScene")
      .Field("waypoints", &C::waypoints)
      .Field("speed", &C::speed)
      .Field("currentWaypoint", &C::currentWaypoint)
      .Field("animator", &C::animator)
      .Field("distance", &C::distance)
      .Field("oneTime", &C::oneTime)
      .Field("l", &C::l)
      .Field("Driver", &C::Driver)
      .Field("Manager", &C::Manager)
      .Field("DriverText", &C::DriverText)
      .Field("ManagerText", &C::ManagerText)
      .Field("DriverUiCanvas", &C::DriverUiCanvas)
      .Field("ManagerUiCanvas", &C::ManagerUiCanvas)
      .Field("DriverMassage", &C::DriverMassage)
      .Field("ManagerMassage", &C::ManagerMassage)
      .Field("DriverClips", &C::DriverClips)
      .Field("ManagerClips", &C::ManagerClips)
      .Field("DriverAudioSource", &C::DriverAudioSource)
      .Field("ManagerAudioSource", &C::ManagerAudioSource)
      .Field("DriverTalking", &C::DriverTalking)
      .Field("driverCurrentClip", &C::driverCurrentClip)
      .Field("managerCurrentClip", &C::managerCurrentClip)
      .Field("MainCamera", &C::MainCamera)
      .Field("TalkingCamera", &C::TalkingCamera)
      .Field("GarageCam", &C::GarageCam)
      .Field("GaragePanel", &C::GaragePanel)
      .Field("canvas", &C::canvas)
      .Field("Level2", &C::Level2)
      .Field("RoutePanel", &C::RoutePanel)
      .Field("PoliceStop", &C::PoliceStop)
      .Field("currentDocumet", &C::currentDocumet)
      .Op("IdleAndShiftCamera", &C::IdleAndShiftCamera)
      .Op("StartConversation", &C::StartConversation)
      .Op("AudioCompleted", &C::AudioCompleted)
      .Op("ConversionCompleted", &C::ConversionCompleted)
      .Op("ActiveGarageScene", &C::ActiveGarageScene)
      .Op("ActiveDocumentPanel", &C::ActiveDocumentPanel)
      .Op("FootStepSound", &C::FootStepSound);
}

}  // namespace game
