#pragma once
// Draws the 3D part of a frame: for each camera the sky (or its clear colour), the meshes with
// their materials lit by the sun with shadows and fog, and the line renderers; the frame's render
// settings say how far the view reaches and how detailed the shadows are.

#include <string>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlFrameStats.h"

namespace engine::gl {

class GlScenePass {
 public:
  GlScenePass();
  GlScenePass(const GlScenePass&) = delete;
  GlScenePass& operator=(const GlScenePass&) = delete;
  ~GlScenePass();

  // Compiles the shaders and makes the shared GL objects; needs a current GL ES 3.0 context.
  bool Init(std::string& error);
  // Draws every camera of `frame` into the bound framebuffer of `width` x `height` pixels;
  // `sunShadows` false draws it without them (a view dimmed under a backdrop would not show them).
  void Draw(const RenderFrame& frame, int width, int height, GlFrameStats& stats, bool sunShadows = true);

 private:
  struct State;
  State* state_ = nullptr;  // GL objects and caches; owned
};

}  // namespace engine::gl
