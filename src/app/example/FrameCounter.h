#pragma once
// Example component: counts the frames and the game time it has been updated for. Scripts in
// examples/ check it to show that frames really ran.

#include "engine/core/Component.h"

namespace app {

class FrameCounter : public engine::Component {
 public:
  int frames = 0;        // Update calls so far
  float seconds = 0.0f;  // scaled game time seen by Update
  int fixedSteps = 0;    // FixedUpdate calls so far (0.02 s each)

  void Update() override {
    ++frames;
    seconds += time().deltaTime();
  }
  void FixedUpdate() override { ++fixedSteps; }
  void ResetCount() {
    frames = 0;
    seconds = 0.0f;
    fixedSteps = 0;
  }
};

}  // namespace app
