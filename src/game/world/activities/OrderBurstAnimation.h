#pragma once
// The little burst over the phone's order as the driver eats or drinks: eight bits ("Bit0" to
// "Bit7", children of the effect's object) fly up and out and shrink away, once, each time the
// effect is shown. Built in code; scenes name the controller "OrderBurst".

namespace engine {
class AnimationLibrary;
}

namespace game {

class OrderBurstAnimation {
 public:
  static constexpr const char* kController = "OrderBurst";
  static constexpr int kBits = 8;
  static constexpr float kSeconds = 1.4f;

  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
