/*
 * Builds in code the animation clips and state machines for toll barriers, booth booms, railway
 * crossing barriers and the passing train, and adds them to the library. Swing makes the boom
 * clips, and Gate makes the four states shared by the toll barrier and the booth. States refer to
 * clips by name, so a clip renamed in one place must be renamed in the other.
 */
#include "game/world/roadrules/RoadRulesAnimations.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

namespace {

using Mode = engine::AnimatorConditionMode;

// Turns the child named Boom about z with one key at each end; equal angles give a still pose.
std::shared_ptr<engine::AnimationClip> Swing(const std::string& name, float from, float to, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->AddTrack("Boom", engine::AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, from}}, {seconds, {0, 0, to}}});
  return clip;
}

// Down, Raising, Up, Lowering: a swing always finishes before the next starts, so the boom never
// jumps; the state after it follows the parameters as they stand then.
std::shared_ptr<engine::AnimatorController> Gate(const std::string& name, const std::string& raise,
                                                 const std::string& lower) {
  // Leaves out the parameters and the two transitions that start a swing. The caller must add
  // them, or the boom stays in Down.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->AddState("Down");
  controller->AddState("Raising", raise);
  controller->AddState("Up");
  controller->AddState("Lowering", lower);
  controller->defaultState = "Down";
  // Has no condition, only an exit time, so leaving waits for the raise clip to finish.
  controller->AddTransition("Raising", "Up").hasExitTime = true;
  controller->AddTransition("Lowering", "Down").hasExitTime = true;
  return controller;
}

}  // namespace

void RoadRulesAnimations::AddTo(engine::AnimationLibrary& library) {
  library.Add(Swing("TollBarrierRaise", 0.0f, kRaisedAngle, kSwingSeconds));
  library.Add(Swing("TollBarrierLower", kRaisedAngle, 0.0f, kSwingSeconds));
  library.Add(Swing("CrossingBarrierRaise", 0.0f, kRaisedAngle, kCrossingSwingSeconds));
  library.Add(Swing("CrossingBarrierLower", kRaisedAngle, 0.0f, kCrossingSwingSeconds));
  library.Add(Swing("CrossingBarrierHeldUp", kRaisedAngle, kRaisedAngle, 1.0f));

  auto toll = Gate(kTollBarrier, "TollBarrierRaise", "TollBarrierLower");
  toll->AddParameter("Open", engine::AnimatorParameterType::Bool);
  toll->AddParameter("Close", engine::AnimatorParameterType::Bool);
  // Open and Close are separate bools that keep their values. With both true the boom would rise
  // and fall without end, so whoever sets one must clear the other.
  toll->AddTransition("Down", "Raising", {{"Open", Mode::If, 0.0f}});
  toll->AddTransition("Up", "Lowering", {{"Close", Mode::If, 0.0f}});
  library.Add(toll);

  auto booth = Gate(kBoothBoom, "TollBarrierRaise", "TollBarrierLower");
  booth->AddParameter("Open", engine::AnimatorParameterType::Bool);
  booth->AddTransition("Down", "Raising", {{"Open", Mode::If, 0.0f}});
  // One bool drives both ways. If Open turns false halfway through the raise, the boom still
  // reaches Up and then lowers.
  booth->AddTransition("Up", "Lowering", {{"Open", Mode::IfNot, 0.0f}});
  library.Add(booth);

  // The crossing stands open for the road until a train comes.
  auto crossing = std::make_shared<engine::AnimatorController>();
  crossing->name = kCrossingBarrier;
  crossing->AddParameter("Down", engine::AnimatorParameterType::Bool);
  crossing->AddParameter("Open", engine::AnimatorParameterType::Trigger);
  // Up needs a clip of its own because it is the default state: no swing has run yet to bring the
  // boom to the raised angle.
  crossing->AddState("Up", "CrossingBarrierHeldUp", 1.0f, true);
  crossing->AddState("Lowering", "CrossingBarrierLower");
  crossing->AddState("Down");
  crossing->AddState("Raising", "CrossingBarrierRaise");
  crossing->defaultState = "Up";
  // Here Down is the parameter, not the state of the same name. It must be false by the time the
  // boom is back in Up, or the boom lowers again at once.
  crossing->AddTransition("Up", "Lowering", {{"Down", Mode::If, 0.0f}});
  crossing->AddTransition("Lowering", "Down").hasExitTime = true;
  crossing->AddTransition("Down", "Raising", {{"Open", Mode::If, 0.0f}});
  crossing->AddTransition("Raising", "Up").hasExitTime = true;
  library.Add(crossing);

  auto pass = std::make_shared<engine::AnimationClip>();
  pass->name = "TrainPassOver";
  pass->length = kPassSeconds;
  pass->AddTrack("Train", engine::AnimatedProperty::LocalPosition,
                 {{0.0f, {kPassFrom, 0, 0}}, {kPassSeconds, {kPassTo, 0, 0}}});
  // The two events mark the first and last moments of the pass, so the barriers start to lower
  // only as the train sets off. The second uses kPassSeconds to stay at the clip's end if the
  // length changes.
  pass->AddEvent(0.0f, "LowerBarriers");
  pass->AddEvent(kPassSeconds, "PassEnded");
  library.Add(pass);
  auto train = std::make_shared<engine::AnimatorController>();
  train->name = kTrainPass;
  // A single state with no parameters or transitions, so the pass begins as soon as the animator
  // runs.
  train->AddState("Pass", "TrainPassOver");
  train->defaultState = "Pass";
  library.Add(train);
}

}  // namespace game
