#pragma once
// Where frames are drawn. All drawing-library calls live behind this; the NullRenderBackend of
// headless runs only counts, the windowed shell plugs in GL.

#include "engine/render/RenderFrame.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Prepares the drawing surface; false when there is none.
  virtual bool Open() = 0;
  // Draws one frame: every camera in order, each showing the meshes, lines and lights.
  virtual void Draw(const RenderFrame& frame) = 0;
};

}  // namespace engine
