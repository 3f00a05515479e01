/*
 * Fits an orthographic depth map around a camera's view and prepares it for casters to be drawn
 * into. Init must come first, because Fit derives the texel size from the stored side length. Fit
 * bounds the view with a sphere, snaps its centre to the texel grid and stores the light matrices,
 * which worldToMap and Touches then read. Begin only binds and clears, so Fit should have run
 * before casters are drawn with the light matrix.
 */
#include "engine/render/gl/GlShadowMap.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

namespace {

// The smallest sphere around the slice of view between the near and far planes: its centre lies
// on the view axis, where the near and far corners are equally far, or at the far plane's centre.
void BoundingSphere(const GlShadowView& view, glm::vec3& centre, float& radius) {
  // Keeps the slice at least 0.01 deep even when the far plane lies at or before the near one.
  const float n = view.nearPlane;
  const float f = std::max(view.farPlane, n + 0.01f);
  if (view.orthographic) {
    const float h = view.orthographicSize;
    const float w = h * view.aspect;
    centre = view.position + view.forward * ((n + f) * 0.5f);
    radius = std::sqrt((f - n) * (f - n) * 0.25f + w * w + h * h);
    return;
  }
  // A corner at depth d lies d * sqrt(k2) off the axis, and setting the near and far corner
  // distances equal gives z. With n 0.3, f 150, tangent 0.577 and aspect 1, k2 is 0.666 and z
  // about 125. At aspect 16:9 z would be about 179, so it is held at 150.
  const float k2 = view.tanHalfFov * view.tanHalfFov * (1.0f + view.aspect * view.aspect);
  const float z = std::min(f, (f + n) * (1.0f + k2) * 0.5f);
  centre = view.position + view.forward * z;
  radius = std::sqrt(std::max((f - z) * (f - z) + f * f * k2, (z - n) * (z - n) + n * n * k2));
}

glm::mat4 LightRotation(const glm::vec3& direction) {
  // lookAt breaks down when the direction is parallel to up, so a nearly vertical light takes Z as
  // up.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::lookAt(glm::vec3(0.0f), direction, up);
}

}  // namespace

GlShadowMap::~GlShadowMap() { Release(); }

void GlShadowMap::Release() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_ != 0) glDeleteTextures(1, &depth_);
  framebuffer_ = depth_ = 0;
  size_ = 0;
}

bool GlShadowMap::Init(int size) {
  // The texture's storage is fixed once made: a new size needs a new texture.
  Release();
  size = std::max(size, 1);
  // The caller's framebuffer binding is put back at the end, but the new depth texture stays bound
  // on the active unit.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  size_ = size;
  // Linear filtering of a comparison sampler gives each lookup a 2x2 soft edge for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // There is no colour attachment, so drawing and reading colour are both switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return complete;
}

void GlShadowMap::Fit(const GlShadowView& view, const glm::vec3& lightDirection) {
  glm::vec3 centre;
  float radius = 1.0f;
  BoundingSphere(view, centre, radius);
  // Whole metres: a lens that wobbles by a hair does not rescale the map.
  radius = std::max(1.0f, std::ceil(radius));
  const float texel = 2.0f * radius / static_cast<float>(std::max(size_, 1));
  const glm::mat4 rotation = LightRotation(lightDirection);
  // The rotation has no translation, which anchors the texel grid to the world origin instead of
  // the moving camera. Depth is left unsnapped.
  glm::vec3 local = glm::vec3(rotation * glm::vec4(centre, 1.0f));
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  const glm::vec3 snapped = glm::vec3(glm::inverse(rotation) * glm::vec4(local, 1.0f));

  const glm::vec3 eye = snapped - lightDirection * (radius + kCasterReach);
  // Must match the choice in LightRotation, or the map's axes would differ from those the centre
  // was snapped along.
  const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  lightView_ = glm::lookAt(eye, snapped, up);
  // Depth 0 is at the eye: the sphere spans kCasterReach to the far plane, and the stretch before
  // it holds casters nearer the sun.
  const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);
  lightViewProj_ = projection * lightView_;
  radius_ = radius;
  texelWorld_ = texel;
}

glm::mat4 GlShadowMap::worldToMap() const {
  const glm::mat4 bias =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  return bias * lightViewProj_;
}

bool GlShadowMap::Touches(const glm::vec3& centre, float radius) const {
  // The view looks down negative z, so -p.z is the distance from the eye.
  const glm::vec3 p = glm::vec3(lightView_ * glm::vec4(centre, 1.0f));
  const float depth = 2.0f * radius_ + kCasterReach;
  return std::abs(p.x) <= radius_ + radius && std::abs(p.y) <= radius_ + radius && -p.z >= -radius &&
         -p.z <= depth + radius;
}

void GlShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // Both the scissor test and the depth mask limit glClear, so they are set before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
