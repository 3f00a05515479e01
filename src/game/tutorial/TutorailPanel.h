#pragma once
// The guided tutorial of the first courtesy level: a welcome panel, then numbered steps, each with
// a voice clip, a line in the instruction bubble and an indicator over the control it is about.
// Steps move on when the bus drives through a TutorialStep volume, and step 2 when the player
// takes hold of the on-screen steering wheel in the first courtesy level. Past the last step the
// indicators go and the minimap shows the way on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/FindCache.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace vehicle {
class SteeringWheelControl;
}

namespace game {

class TutorailPanel : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // The steering-wheel lesson: the step it completes, in which level of which mode.
  static constexpr int kWheelStep = 2;
  static constexpr int kWheelLevel = 0;
  static constexpr const char* kWheelMode = "Jungle";

  // The tutorial of the level; set as it starts if empty or destroyed.
  static engine::Ref<TutorailPanel> Instance;

  ObjectRef TutorialPanel;                                // the welcome panel
  std::shared_ptr<engine::AudioClip> IntroSound;          // the welcome's voice, played as the tutorial starts
  ObjectRef UiPanel;                                      // the driving controls shown during the steps
  std::vector<ObjectRef> TBtns;                           // buttons put away when the steps begin
  engine::Ref<engine::AudioSource> soundSource;           // speaks the tutorial's voice clips
  int currentStep = 0;                                    // from 0; never goes back
  ObjectRef InstuctionPopUp;                              // the instruction bubble
  engine::Ref<engine::Text> InstrctionText;               // its text
  std::vector<std::string> Instructions;                  // the bubble's text per step
  std::vector<ObjectRef> Indicators;                      // the highlight per step; its length is the step count
  ObjectRef Map;                                          // the minimap, shown once the last step is done
  std::vector<std::shared_ptr<engine::AudioClip>> clips;  // the voice per step

  void Start() override;
  // The steering-wheel hook.
  void Update() override;

  // Plays IntroSound once on soundSource.
  void PlayStartSound();
  // The welcome panel's START: the driving controls, the first step's voice, bubble and indicator.
  void TutorialSteps();
  // On to the next step; at the last step the indicators go and the map shows.
  void UpdateStep();
  // The bubble with the current step's text, and the current step's indicator.
  void ShowInstructionPanel();
  // Plays `clip` once on `audio`, then calls `callback` (when given) after the clip's length in
  // game time.
  void PlaySoundWithCallback(engine::AudioSource* audio, std::shared_ptr<engine::AudioClip> clip,
                             std::function<void()> callback);
  // Kept for the scene's controls; nothing runs that it would need to stop.
  void StopPreviousCoroutine() {}

  // The number of steps (the indicators).
  int stepCount() const { return static_cast<int>(Indicators.size()); }

  static void Register(engine::Registry& registry);

 private:
  void PlayClip(size_t step);
  bool WheelHeld();
  bool InWheelLessonLevel() const;
  engine::Routine CallAfter(float seconds, std::function<void()> callback);

  engine::FindCache<vehicle::SteeringWheelControl> wheels_;
};

}  // namespace game
