#pragma once
// A render backend that draws nothing and remembers how much it was given: headless runs and
// tests ask it what a frame would have shown.

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
 public:
  struct Counts {
    int cameras = 0;
    int meshes = 0;
    int lines = 0;
    int lights = 0;
    int particleSystems = 0;
    int particles = 0;  // billboards the frame would draw, all systems together
  };

  bool Open() override { return true; }
  void Draw(const RenderFrame& frame) override;

  std::int64_t framesDrawn() const { return framesDrawn_; }
  const Counts& lastFrame() const { return lastFrame_; }

 private:
  std::int64_t framesDrawn_ = 0;
  Counts lastFrame_;
};

}  // namespace engine
