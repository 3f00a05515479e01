#pragma once
// The manual wash bay's gate: its boom ("Boom", a child of the gate's object) swings up about its
// hinge, once, as the gate's animator is enabled by the zone in front of the bay, and the swing's
// start calls PlaySound on the gate (its AnimationEventSystem gives the sound). Built in code;
// scenes name the controller "WashGate".

namespace engine {
class AnimationLibrary;
}

namespace game {

class WashGateAnimation {
 public:
  static constexpr const char* kController = "WashGate";
  static constexpr float kRaisedAngle = 82.0f;  // degrees about the hinge, up from across the lane
  static constexpr float kSeconds = 1.5f;       // the swing up

  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
