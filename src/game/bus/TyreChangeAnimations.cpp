#include "game/bus/TyreChangeAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;

std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

// A controller that plays `clip` once as soon as its animator is enabled, then holds its last pose.
std::shared_ptr<engine::AnimatorController> PlayOnce(const char* name, const char* clip, bool loop = false) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->AddState("Play", clip, 1.0f, loop);
  controller->defaultState = "Play";
  return controller;
}

}  // namespace

void TyreChangeAnimations::AddTo(engine::AnimationLibrary& library) {
  // The jack slides in from beside the bus to its place under the wheel's corner.
  auto place = Clip("JackPlaceIn", 0.8f);
  place->AddTrack("Body", AnimatedProperty::LocalPosition, {{0.0f, {-0.9f, 0, 0}}, {0.8f, {0, 0, 0}}});
  library.Add(place);
  library.Add(PlayOnce(kJackPlace, "JackPlaceIn"));

  // Scrubbed by the lift's slider from 0 to 1: the head climbs the post.
  auto lift = Clip(kJackLift, 1.0f);
  lift->AddTrack("Body/Head", AnimatedProperty::LocalPosition,
                 {{0.0f, {0, 0.14f, 0}}, {1.0f, {0, 0.14f + kLiftMetres, 0}}});
  library.Add(lift);

  auto pump = Clip("JackPump", 0.6f);
  pump->AddTrack("", AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.3f, {0, 0, 28.0f}}, {0.6f, {0, 0, 0}}});
  library.Add(pump);
  auto handle = std::make_shared<engine::AnimatorController>();
  handle->name = kJackHandle;
  handle->AddParameter("Move", engine::AnimatorParameterType::Trigger);
  handle->AddState("Idle");
  handle->AddState("Pump", "JackPump");
  handle->defaultState = "Idle";
  handle->AddTransition("Idle", "Pump", {{"Move", engine::AnimatorConditionMode::If, 0.0f}});
  handle->AddTransition("Pump", "Idle").hasExitTime = true;
  library.Add(handle);

  // The drill's bit turns four times a second and the drill nods against the screws.
  auto spin = Clip("ScrewDrillSpin", 0.5f);
  spin->loop = true;
  spin->AddTrack("Drill", AnimatedProperty::LocalEulerAngles,
                 {{0.0f, {0, 0, 0}}, {0.25f, {180.0f, 0, 0}}, {0.5f, {360.0f, 0, 0}}});
  spin->AddTrack("Drill", AnimatedProperty::LocalPosition,
                 {{0.0f, {0, 0, 0}}, {0.25f, {0.03f, 0, 0}}, {0.5f, {0, 0, 0}}});
  library.Add(spin);
  library.Add(PlayOnce(kScrewDrill, "ScrewDrillSpin", true));

  // The flat comes off the hub outward, rolls aside and is laid down.
  auto off = Clip("TyreOffClip", kTyreOffSeconds);
  off->AddTrack("Tyre", AnimatedProperty::LocalPosition,
                {{0.0f, {0, 0, 0}}, {0.8f, {-0.6f, 0, 0}}, {kTyreOffSeconds, {-1.5f, -0.1f, -0.6f}}});
  off->AddTrack("Tyre", AnimatedProperty::LocalEulerAngles,
                {{0.0f, {0, 0, 0}}, {0.8f, {0, 0, 0}}, {kTyreOffSeconds, {0, 0, 70.0f}}});
  off->AddEvent(kTyreOffSeconds, "FlatTireDone");
  library.Add(off);
  library.Add(PlayOnce(kTyreOff, "TyreOffClip"));

  // The spare, leaning against the bus behind the wheel (where the close camera still sees the
  // flat on its hub), is rolled up, stood straight and pushed onto the hub.
  auto on = Clip("TyreOnClip", kTyreOnSeconds);
  on->AddTrack("Tyre", AnimatedProperty::LocalPosition,
               {{0.0f, {-0.9f, 0, -1.5f}}, {0.8f, {-0.7f, 0, 0}}, {kTyreOnSeconds, {0, 0, 0}}});
  on->AddTrack("Tyre", AnimatedProperty::LocalEulerAngles,
               {{0.0f, {0, 0, 12.0f}}, {0.8f, {0, 0, 0}}, {kTyreOnSeconds, {0, 0, 0}}});
  on->AddEvent(kTyreOnSeconds, "StupinyTireDone");
  library.Add(on);
  library.Add(PlayOnce(kTyreOn, "TyreOnClip"));
}

}  // namespace game
