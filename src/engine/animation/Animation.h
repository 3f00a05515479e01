#pragma once
// The simple clip player: a list of clips, one playing at a time, each with a state whose time
// and speed the game may set to scrub (a barrier arm following a lever, a cut-scene camera).
// Every frame, after every Update, the playing state advances by the scaled frame time times its
// speed and poses the object. A non-looping clip stops at its end (or, played backwards, at its
// start); with speed 0 it holds wherever it is put.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Registry;

struct AnimationState {
  std::shared_ptr<AnimationClip> clip;
  float time = 0.0f;             // seconds into the clip
  float speed = 1.0f;            // 1 forwards, -1 backwards, 0 held
  bool enabled = false;          // playing
  bool eventsAtTimeDue = false;  // set when play starts: events at the current time still fire

  const std::string& name() const { return clip->name; }
  float length() const { return clip->length; }  // seconds
  // 0 at the start, 1 at the end (a looping clip wraps back to 0).
  float normalizedTime() const { return clip->length > 0.0f ? time / clip->length : 0.0f; }
  void SetNormalizedTime(float normalized) { time = normalized * clip->length; }
};

class Animation : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;  // plays the default clip each time the component becomes enabled

  // Plays the default clip / the named one, stopping any other. A clip that is already playing
  // goes on from where it is. A name not among `clips` is looked up in the AnimationLibrary and
  // added. Returns false when there is no such clip.
  bool Play();
  bool Play(const std::string& name);
  // Stops every clip / the named one and puts it back to its start (the pose stays).
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The state of a clip (its time, speed), as `animation["Name"]` in common engines; nullptr
  // when there is no such clip. Stays valid for the life of the component.
  AnimationState* state(std::string_view name);
  // Poses the object from every playing state now, without advancing.
  void Sample();

  void OnEnable() override;
  void LateUpdate() override;

  static void Register(Registry& registry);

 private:
  struct States {
    States() = default;
    States(const States&) {}  // a copy of the component builds its own states
    States& operator=(const States&) { return *this; }
    std::vector<std::unique_ptr<AnimationState>> list;
  };

  AnimationState* StateOf(const std::shared_ptr<AnimationClip>& c);
  void Advance(AnimationState& s, float seconds);

  States states_;
};

}  // namespace engine
