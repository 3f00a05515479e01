#pragma once
// The drawing backend of windowed and offscreen runs, on OpenGL ES 3.0. The shell makes the GL
// context current before Open and presents the frame after Draw; everything between is here.
// A render scale below 1 (the machine's, times the frame's resolution scale from the quality
// setting) draws the 3D view into a smaller framebuffer and stretches it to the window, for weak
// machines; the UI is always drawn at full resolution.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlFrameStats.h"
#include "engine/render/gl/GlScenePass.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine::gl {

class GlRenderBackend : public RenderBackend {
 public:
  GlRenderBackend() = default;
  GlRenderBackend(const GlRenderBackend&) = delete;
  GlRenderBackend& operator=(const GlRenderBackend&) = delete;
  ~GlRenderBackend() override;

  // Needs a current GL ES 3.0 context. False (with error()) when a shader fails to build.
  bool Open() override;
  void Draw(const RenderFrame& frame) override;

  // The size of the default framebuffer, in pixels; the shell calls it on every resize.
  void SetSurfaceSize(int width, int height);
  // 0.25..1: the share of the window's width and height the 3D view is drawn at on this machine
  // (--render-scale), over and above the frame's own resolution scale.
  void SetRenderScale(float scale);
  float renderScale() const { return renderScale_; }

  // The last drawn frame, read back from the default framebuffer: top row first, RGBA8.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

  const GlFrameStats& stats() const { return stats_; }
  // True once Open has succeeded (the shell's check that GL started).
  bool isOpen() const { return open_; }
  const std::string& error() const { return error_; }

 private:
  void ReleaseSceneTarget();
  void PrepareSceneTarget(float scale);

  GlScenePass scene_;
  GlUiPass ui_;
  GlFrameStats stats_;
  std::string error_;
  bool open_ = false;
  int width_ = 1280;
  int height_ = 720;
  float renderScale_ = 1.0f;
  // The smaller framebuffer of a render scale below 1.
  unsigned sceneFramebuffer_ = 0;
  unsigned sceneColor_ = 0;
  unsigned sceneDepth_ = 0;
  int sceneWidth_ = 0;
  int sceneHeight_ = 0;
};

}  // namespace engine::gl
