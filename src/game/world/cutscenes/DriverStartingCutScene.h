#pragma once
// The scene some levels open with: the driver walks along a path to the station manager (or a
// police officer), the camera cuts to a close view, and the two talk in turns, each line spoken
// by a voice clip and shown in a speech bubble. Then the level goes on by its variant: the route
// panel (Level2), the document check after a cover screen (PoliceStop), or the garage after a
// cover screen. A level with no garage in the garage variant drives on (SkipSystem::DriveOn).
// SkipToEnd plays whatever is left at once, so a skipped scene leaves the level as a watched one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class DriverStartingCutScene : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  std::vector<ObjectRef> waypoints;  // the driver's walking path
  float speed = 2.0f;                // metres per second
  int currentWaypoint = 0;
  engine::Ref<engine::Animator> animator;  // bools "Idle" and "Talking"
  float distance = 0.0f;                   // last measured distance to the current point, metres
  bool oneTime = false;                    // the walk is over
  int l = 0;                               // layer mask; read by no operation
  ObjectRef Driver;
  ObjectRef Manager;
  engine::Ref<engine::Text> DriverText, ManagerText;
  ObjectRef DriverUiCanvas, ManagerUiCanvas;  // the speech bubbles
  std::vector<std::string> DriverMassage, ManagerMassage;
  std::vector<Clip> DriverClips, ManagerClips;
  engine::Ref<engine::AudioSource> DriverAudioSource, ManagerAudioSource;
  bool DriverTalking = false;
  int driverCurrentClip = 0;
  int managerCurrentClip = 0;
  ObjectRef MainCamera;     // the camera of the walk
  ObjectRef TalkingCamera;  // the close camera of the talk
  ObjectRef GarageCam, GaragePanel;
  ObjectRef canvas;  // the speech bubbles and the skip button
  bool Level2 = false;
  ObjectRef RoutePanel;
  bool PoliceStop = false;
  int currentDocumet = 0;

  static constexpr float kReachDistance = 0.5f;  // metres
  static constexpr float kTurnRate = 0.5f;       // slerp factor per second of the walking turn
  static constexpr float kTalkDelay = 1.5f;      // seconds from the walk's end to the first line
  static constexpr float kEndPause = 2.0f;       // seconds after the last line
  static constexpr float kDocumentCover = 1.5f;  // seconds of cover screen before the document check
  static constexpr float kGarageCover = 2.0f;    // seconds of cover screen before the garage

  // The scene's screen layer (bubbles, skip button) comes up with the scene.
  void Start() override;
  void Update() override;

  void IdleAndShiftCamera();
  void StartConversation();
  void AudioCompleted();
  void ConversionCompleted();
  // Plays `clip` once on `audio` and calls `callback` when the clip's length (game time) has passed.
  void PlaySoundWithCallback(engine::AudioSource* audio, const Clip& clip, std::function<void()> callback);
  void ActiveGarageScene();
  void ActiveDocumentPanel();
  void FootStepSound();

  // Plays the rest of the scene at once, without waits or voices. True when the talk reached its
  // end; false when it cannot (too few manager lines), and the skip then drives on itself.
  bool SkipToEnd();
  // The talk has ended and the level has gone on to its variant.
  bool conversationOver() const { return conversationOver_; }

  static void Register(engine::Registry& registry);

 private:
  void Walk();
  void After(float seconds, std::function<void()> call);
  engine::Routine DelayedCallback(float seconds, std::function<void()> call);
  void StopVoices();

  bool waitingForDoor = false;      // read by no operation
  bool waitingForObstacle = false;  // read by no operation
  bool skipping_ = false;
  bool conversationOver_ = false;
  std::function<void()> pending_;  // what the scene waits to do next, if anything
};

}  // namespace game
