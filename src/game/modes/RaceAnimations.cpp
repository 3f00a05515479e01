/*
 * Builds three clips from keyframes and puts each into the library together with a controller of
 * one state. The clips know nothing of each other: they line up because all are timed from the
 * same constants, with kGo at 1 + 3 * 1 = 4 s, and so only if their animators start together.
 * Tracks find children by path and events are named by strings, so a renamed child or handler has
 * to be changed here too.
 */
#include "game/modes/RaceAnimations.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

namespace {

using engine::AnimatedProperty;

constexpr float kHidden = 0.0f;
constexpr float kShown = 1.0f;

// One state that plays `clip` once and stays on its last pose.
void AddOneShot(engine::AnimationLibrary& library, const std::string& name,
                std::shared_ptr<engine::AnimationClip> clip) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  // The state refers to its clip by name, not by pointer, so the clip must be in the library under
  // that same name. The name is read here before the clip is moved away below.
  controller->AddState("Play", clip->name);
  controller->defaultState = "Play";
  library.Add(std::move(clip));
  library.Add(controller);
}

// Shown from `from` to `to` seconds (never hidden again for a negative `to`).
void ShowBetween(engine::AnimationClip& clip, const std::string& path, float from, float to) {
  // The key at 0 keeps the child hidden until its turn, so from has to be later than 0. "Two" gets
  // hidden at 0, shown at 2 and hidden at 3.
  std::vector<engine::AnimationKey> keys{{0.0f, {kHidden, 0, 0}}, {from, {kShown, 0, 0}}};
  if (to >= 0.0f) keys.push_back({to, {kHidden, 0, 0}});
  clip.AddTrack(path, AnimatedProperty::Active, std::move(keys));
}

std::shared_ptr<engine::AnimationClip> Countdown() {
  using R = RaceAnimations;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "RaceCountdownPlay";
  clip->length = R::kGo + R::kGoShown;
  const char* numbers[] = {"Three", "Two", "One"};
  const char* voices[] = {"ThreeSound", "TwoSound", "OneSound"};
  for (int i = 0; i < 3; ++i) {
    // The numbers appear at 1, 2 and 3 s, each going as the next one comes; the last goes at kGo.
    const float at = R::kFirstNumber + static_cast<float>(i) * R::kBeat;
    ShowBetween(*clip, numbers[i], at, at + R::kBeat);
    // Each number lands big and settles within a third of its beat.
    clip->AddTrack(numbers[i], AnimatedProperty::LocalScale,
                   {{at, {1.8f, 1.8f, 1.0f}}, {at + 0.3f, {1.0f, 1.0f, 1.0f}}});
    clip->AddEvent(at, voices[i]);
  }
  ShowBetween(*clip, "Go", R::kGo, R::kGo + R::kGoShown);
  clip->AddTrack("Go", AnimatedProperty::LocalScale,
                 {{R::kGo, {0.6f, 0.6f, 1.0f}}, {R::kGo + 0.25f, {1.2f, 1.2f, 1.0f}}});
  clip->AddEvent(R::kGo, "GoSound");
  // At the same time as the voice, at 4 s, while the clip itself runs on to 5 s so that "Go" can
  // be seen.
  clip->AddEvent(R::kGo, "StartRace");
  return clip;
}

std::shared_ptr<engine::AnimationClip> CameraSweep() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "RaceCameraSweepPlay";
  // Ends at 4 s with the middle keys at 2.2 s: the rig turns 100 degrees up to there and the last
  // 70 in the remaining 1.8 s.
  const float end = RaceAnimations::kGo;
  clip->length = end;
  // From high in front of the grid, looking back at the buses' faces, round the right-hand side
  // to low behind them, looking down the straight the race starts on.
  clip->AddTrack("", AnimatedProperty::LocalEulerAngles,
                 {{0.0f, {0, 170, 0}}, {end * 0.55f, {0, 70, 0}}, {end, {0, 0, 0}}});
  // Local to the turning rig: z stays negative throughout, so the turn alone carries the camera
  // from one end of the grid to the other while the distance shrinks from 46 to 22.
  clip->AddTrack("Camera", AnimatedProperty::LocalPosition,
                 {{0.0f, {0, 16, -46}}, {end * 0.55f, {0, 9, -30}}, {end, {0, 5, -22}}});
  clip->AddTrack("Camera", AnimatedProperty::LocalEulerAngles,
                 {{0.0f, {18, 0, 0}}, {end * 0.55f, {15, 0, 0}}, {end, {9, 0, 0}}});
  return clip;
}

std::shared_ptr<engine::AnimationClip> StartGate() {
  using R = RaceAnimations;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "RaceStartGatePlay";
  clip->length = R::kGo + R::kBoomLift;
  const char* reds[] = {"Lights/Red1", "Lights/Red2", "Lights/Red3"};
  // The red lamps come on one by one at 1, 2 and 3 s, and all go out together at 4 s as the green
  // one lights.
  for (int i = 0; i < 3; ++i) ShowBetween(*clip, reds[i], R::kFirstNumber + static_cast<float>(i) * R::kBeat, R::kGo);
  ShowBetween(*clip, "Lights/Green", R::kGo, -1.0f);
  // Both booms get the same turn from 0 to 80 degrees, so any mirroring between the two sides has
  // to come from their parents.
  for (const char* boom : {"BoomLeft/Boom", "BoomRight/Boom"})
    clip->AddTrack(boom, AnimatedProperty::LocalEulerAngles,
                   {{R::kGo, {0, 0, 0}}, {R::kGo + R::kBoomLift, {0, 0, 80}}});
  return clip;
}

}  // namespace

void RaceAnimations::AddTo(engine::AnimationLibrary& library) {
  AddOneShot(library, kCountdown, Countdown());
  AddOneShot(library, kCameraSweep, CameraSweep());
  AddOneShot(library, kStartGate, StartGate());
}

}  // namespace game
