#pragma once
// The hotel's front door: its leaf ("Leaf", a child of the door's object) swings open about its
// hinge, once, as the hotel scene enables the door's animator. Built in code; scenes name the
// controller "HotelDoor".

namespace engine {
class AnimationLibrary;
}

namespace game {

class HotelDoorAnimation {
 public:
  static constexpr const char* kController = "HotelDoor";
  static constexpr float kOpenAngle = -100.0f;  // degrees about the hinge, outward
  static constexpr float kSeconds = 1.2f;       // the swing open

  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
