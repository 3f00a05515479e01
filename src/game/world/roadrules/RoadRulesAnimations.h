#pragma once
// The road rules' animations, built in code: the toll lane's barrier (bools "Open" and "Close"),
// the toll booth's boom (bool "Open"), the railway crossing's barrier (bool "Down" lowers it, the
// trigger "Open" lifts it) and the train's pass over the crossing. Each barrier swings its child
// "Boom" about the hinge; the pass moves the child "Train" along the track (local x) from one side
// of the road to the other and calls LowerBarriers as it starts and PassEnded at its end.

namespace engine {
class AnimationLibrary;
}

namespace game {

class RoadRulesAnimations {
 public:
  static constexpr const char* kTollBarrier = "TollBarrier";
  static constexpr const char* kBoothBoom = "BoothBoom";
  static constexpr const char* kCrossingBarrier = "CrossingBarrier";
  static constexpr const char* kTrainPass = "TrainPass";
  static constexpr float kRaisedAngle = 80.0f;  // degrees, up from across the lane
  static constexpr float kSwingSeconds = 1.2f;  // a toll barrier's swing
  static constexpr float kCrossingSwingSeconds = 2.5f;
  static constexpr float kPassSeconds = 12.0f;  // the train from out of sight to out of sight
  static constexpr float kPassFrom = -160.0f;   // metres along the track, the locomotive's nose
  static constexpr float kPassTo = 210.0f;

  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
