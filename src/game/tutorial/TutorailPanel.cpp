/*
 * Keeps a step counter and, for the step it stands on, plays a voice clip, fills the bubble and
 * lights an indicator, each taken from its own list at that index. TutorialSteps presents the
 * current step; UpdateStep then moves the counter on, called by trigger volumes through the shared
 * Instance or by Update when the wheel is held. The indicator list sets the number of steps, while
 * the text and clip lists may be shorter.
 */
#include "game/tutorial/TutorailPanel.h"

#include <utility>

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/tutorial/TutorialLevel.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/VehicleSettings.h"

namespace game {

engine::Ref<TutorailPanel> TutorailPanel::Instance;

namespace {

void Show(const TutorailPanel::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorailPanel::Start() {
  // The first panel to start keeps the shared slot as long as it lives, so a second one does not
  // take over.
  if (!Instance) Instance = *this;
  PlaySoundWithCallback(soundSource.Get(), IntroSound, nullptr);
}

void TutorailPanel::PlayStartSound() {
  if (!soundSource) return;
  soundSource->clip = IntroSound;
  soundSource->loop = false;
  soundSource->Play();
}

void TutorailPanel::TutorialSteps() {
  for (const auto& button : TBtns) Show(button, false);
  Show(UiPanel, true);
  Show(TutorialPanel, false);
  PlayClip(static_cast<size_t>(currentStep));
  ShowInstructionPanel();
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::VirtualItemPurchased);
}

void TutorailPanel::ShowInstructionPanel() {
  // The bubble stays up until a trigger or the next step changes it.
  Show(InstuctionPopUp, true);
  const auto step = static_cast<size_t>(currentStep);
  // A scene with fewer texts or indicators than steps leaves those parts out rather than reading
  // past its lists.
  if (InstrctionText && step < Instructions.size()) InstrctionText->text = Instructions[step];
  if (step < Indicators.size()) Show(Indicators[step], true);
}

void TutorailPanel::UpdateStep() {
  // With four indicators, step 2 becomes 3; at step 3 the condition fails, so the counter stays at
  // 3 and further calls only repeat the closing state. An empty list gives 0 < -1, which is false,
  // and goes straight to the map.
  if (currentStep < stepCount() - 1) {
    Show(Indicators[static_cast<size_t>(currentStep)], false);
    ++currentStep;
    PlayClip(static_cast<size_t>(currentStep));
    Show(Indicators[static_cast<size_t>(currentStep)], true);
    ShowInstructionPanel();
    return;
  }
  // The last step is done: nothing more to point at, the map shows the way on. The bubble keeps
  // its last line.
  for (const auto& indicator : Indicators) Show(indicator, false);
  Show(Map, true);
}

void TutorailPanel::PlaySoundWithCallback(engine::AudioSource* audio, std::shared_ptr<engine::AudioClip> clip,
                                          std::function<void()> callback) {
  // The length is read before the clip is moved away. Without an audio source the callback still
  // waits the clip's length, and without a clip it waits 0 seconds.
  const float length = clip ? clip->length : 0.0f;
  if (audio != nullptr && clip) {
    audio->clip = std::move(clip);
    audio->loop = false;
    audio->Play();
  }
  if (callback) StartCoroutine(CallAfter(length, std::move(callback)));
}

// Takes the callback by value, so the coroutine owns it for the whole wait after the caller has
// returned.
engine::Routine TutorailPanel::CallAfter(float seconds, std::function<void()> callback) {
  co_await engine::WaitForSeconds(seconds);
  callback();
}

void TutorailPanel::PlayClip(size_t step) {
  // A step without an entry in clips leaves whatever is playing alone.
  if (!soundSource || step >= clips.size()) return;
  soundSource->clip = clips[step];
  soundSource->loop = false;
  soundSource->Play();
}

void TutorailPanel::Update() {
  // Holding the wheel completes its own step only, and only in the first courtesy level.
  if (currentStep != kWheelStep || !InWheelLessonLevel() || !WheelHeld()) return;
  UpdateStep();
}

bool TutorailPanel::InWheelLessonLevel() const {
  const TutorialLevel* level = LevelLink::Find<TutorialLevel>(world());
  return level != nullptr && level->tutorialLevelIndex() == kWheelLevel && level->tutorialMode() == kWheelMode;
}

bool TutorailPanel::WheelHeld() {
  // The input mode is tested first, so the wheels are looked up only when steering by wheel. The
  // list can hold wheels that are switched off, so each is asked whether it is active.
  if (vehicle::VehicleSettings::GetInputMode(world()) != vehicle::InputMode::SteeringWheel) return false;
  const auto& wheels =
      wheels_.GetAll(world(), [this] { return world().FindObjectsOfType<vehicle::SteeringWheelControl>(); });
  for (const auto* wheel : wheels)
    if (wheel->isActiveAndEnabled() && wheel->pressed) return true;
  return false;
}

void TutorailPanel::Register(engine::Registry& registry) {
  using C = TutorailPanel;
  registry.Add<C>("TutorailPanel")
      .Field("TutorialPanel", &C::TutorialPanel)
      .Field("IntroSound", &C::IntroSound)
      .Field("UiPanel", &C::UiPanel)
      .Field("TBtns", &C::TBtns)
      .Field("soundSource", &C::soundSource)
      .Field("currentStep", &C::currentStep)
      .Field("InstuctionPopUp", &C::InstuctionPopUp)
      .Field("InstrctionText", &C::InstrctionText)
      .Field("Instructions", &C::Instructions)
      .Field("Indicators", &C::Indicators)
      .Field("Map", &C::Map)
      .Field("clips", &C::clips)
      .Op("PlayStartSound", &C::PlayStartSound)
      .Op("TutorialSteps", &C::TutorialSteps)
      .Op("UpdateStep", &C::UpdateStep)
      .Op("ShowInstructionPanel", &C::ShowInstructionPanel)
      .Op("StopPreviousCoroutine", &C::StopPreviousCoroutine);
}

}  // namespace game
