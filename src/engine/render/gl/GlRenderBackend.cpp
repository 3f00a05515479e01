#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/render/ScreenCover.h"

namespace engine::gl {

namespace {
constexpr float kDimmedShare = 0.25f;  // of the view's light left under the backdrops, or less: dimmed
constexpr float kDimmedScale = 0.5f;   // of the width and height a dimmed view is drawn at
}  // namespace

GlRenderBackend::~GlRenderBackend() {
  if (open_) ReleaseSceneTarget();
}

bool GlRenderBackend::Open() {
  error_.clear();
  if (!scene_.Init(error_)) return false;
  if (!ui_.Init(error_)) return false;
  open_ = true;
  return true;
}

void GlRenderBackend::SetSurfaceSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void GlRenderBackend::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.25f, 1.0f); }

void GlRenderBackend::ReleaseSceneTarget() {
  if (sceneFramebuffer_ != 0) glDeleteFramebuffers(1, &sceneFramebuffer_);
  if (sceneColor_ != 0) glDeleteRenderbuffers(1, &sceneColor_);
  if (sceneDepth_ != 0) glDeleteRenderbuffers(1, &sceneDepth_);
  sceneFramebuffer_ = sceneColor_ = sceneDepth_ = 0;
  sceneWidth_ = sceneHeight_ = 0;
}

// Makes (or remakes after a resize) the smaller framebuffer the 3D view is drawn into.
void GlRenderBackend::PrepareSceneTarget(float scale) {
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
  if (sceneFramebuffer_ != 0 && w == sceneWidth_ && h == sceneHeight_) return;
  ReleaseSceneTarget();
  glGenFramebuffers(1, &sceneFramebuffer_);
  glGenRenderbuffers(1, &sceneColor_);
  glGenRenderbuffers(1, &sceneDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
  sceneWidth_ = w;
  sceneHeight_ = h;
}

void GlRenderBackend::Draw(const RenderFrame& frame) {
  if (!open_) return;
  const auto started = std::chrono::steady_clock::now();
  stats_ = GlFrameStats{};
  if (frame.screenWidth > 0 && frame.screenHeight > 0) SetSurfaceSize(frame.screenWidth, frame.screenHeight);

  // The machine's cut (--render-scale) and the quality setting's both apply.
  const float visible = ScreenCover::VisibleShare(frame.ui, width_, height_);
  // Under a dark backdrop over the whole screen the view is a dim, blurred-looking picture: half
  // its resolution and its shadows would not show, and they are most of its cost.
  const bool dimmed = visible <= kDimmedShare;
  const float scale =
      std::clamp(renderScale_ * frame.settings.resolutionScale * (dimmed ? kDimmedScale : 1.0f), 0.25f, 1.0f);
  const bool scaled = scale < 0.999f;
  if (visible <= 0.0f) {
    // An opaque panel over the whole screen: nothing of the 3D view would show.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.sceneWidth = stats_.sceneHeight = 0;
  } else if (scaled) {
    PrepareSceneTarget(scale);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    scene_.Draw(frame, sceneWidth_, sceneHeight_, stats_, !dimmed);
    stats_.sceneWidth = sceneWidth_;
    stats_.sceneHeight = sceneHeight_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, sceneWidth_, sceneHeight_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    scene_.Draw(frame, width_, height_, stats_, !dimmed);
    stats_.sceneWidth = width_;
    stats_.sceneHeight = height_;
  }
  glViewport(0, 0, width_, height_);
  ui_.Draw(frame.ui, width_, height_, 1.0f, stats_);
  stats_.drawMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}

bool GlRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
  if (!open_) return false;
  width = width_;
  height = height_;
  const size_t row = static_cast<size_t>(width) * 4;
  rgba.assign(row * static_cast<size_t>(height), 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's first row is the bottom one; image files start at the top.
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = rgba.data() + static_cast<size_t>(y) * row;
    std::uint8_t* bottom = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return true;
}

}  // namespace engine::gl
