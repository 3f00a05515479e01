#pragma once
// The race start's animations, built in code:
// - the countdown ("RaceCountdown"): its children "Three", "Two", "One" and "Go" shown one second
//   apart from 1 s, each calling the voice (ThreeSound ... GoSound) as it appears, and StartRace
//   with "GO!";
// - the camera sweep ("RaceCameraSweep"): the rig turns from in front of the grid round to behind
//   it while its child "Camera" comes down and in, ending as the countdown does;
// - the start gate ("RaceStartGate"): the red lamps "Lights/Red1".."Red3" light with the numbers,
//   "Lights/Green" with "GO!", when the booms "BoomLeft/Boom" and "BoomRight/Boom" lift.
// Every controller plays its one clip once from the moment its Animator is enabled.

namespace engine {
class AnimationLibrary;
}

namespace game {

class RaceAnimations {
 public:
  static constexpr const char* kCountdown = "RaceCountdown";
  static constexpr const char* kCameraSweep = "RaceCameraSweep";
  static constexpr const char* kStartGate = "RaceStartGate";
  static constexpr float kFirstNumber = 1.0f;  // seconds into the countdown that "3" shows
  static constexpr float kBeat = 1.0f;         // seconds between the numbers
  static constexpr float kGo = kFirstNumber + 3.0f * kBeat;
  static constexpr float kGoShown = 1.0f;   // seconds "GO!" stays up
  static constexpr float kBoomLift = 1.2f;  // seconds the start gate's booms take to lift

  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
