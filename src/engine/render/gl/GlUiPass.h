#pragma once
// Draws the UI over the 3D view: images (plain, sprite, filled) and anti-aliased TTF text, in
// screen pixels with the origin at the bottom-left, alpha-blended in list order.

#include <string>
#include <vector>

#include "engine/render/gl/GlFrameStats.h"
#include "engine/ui/UiDrawItem.h"

namespace engine::gl {

class GlUiPass {
 public:
  GlUiPass();
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;
  ~GlUiPass();

  // Compiles the shaders and opens the fonts; needs a current GL ES 3.0 context.
  bool Init(std::string& error);
  // Draws `items` over the bound framebuffer of `width` x `height` pixels; `scale` maps the
  // items' screen pixels to framebuffer pixels (the render scale).
  void Draw(const std::vector<UiDrawItem>& items, int width, int height, float scale, GlFrameStats& stats);

 private:
  struct State;
  State* state_ = nullptr;  // GL objects, fonts and the glyph cache; owned
};

}  // namespace engine::gl
