#pragma once
// The developer's overlay (F3 in a window): frame time and frames per second, draw calls,
// triangles and the physics step time, on a dark rounded panel in the top-left corner. It is
// drawn as UI items appended to the frame, so it needs nothing from the renderer but text and
// images, and it sits over the game's own UI.

#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlFrameStats.h"

namespace app {

class DebugOverlay {
 public:
  // How much of each new frame time goes into the shown value: about the last 10 frames count.
  static constexpr float kSmoothing = 0.1f;

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }

  // Takes one frame's figures: `frameSeconds` of wall-clock time since the previous frame, what
  // the renderer reported for the last drawn frame and the last physics step in milliseconds.
  void Sample(float frameSeconds, const engine::gl::GlFrameStats& stats, float physicsMs);
  float smoothedFrameMs() const { return smoothedFrameMs_; }

  // The text lines, top to bottom.
  std::vector<std::string> Lines() const;
  // Appends the panel and its lines to `frame.ui` (drawn last, so on top) when visible.
  void Append(engine::RenderFrame& frame) const;

 private:
  bool visible_ = false;
  bool sampled_ = false;
  float smoothedFrameMs_ = 0.0f;
  engine::gl::GlFrameStats stats_;
  float physicsMs_ = 0.0f;
};

}  // namespace app
