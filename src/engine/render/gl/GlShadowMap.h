#pragma once
// The sun's shadow map: a square depth texture seen along the light, fitted around the part of a
// camera's view where shadows show. The fit is a sphere around that part of the view, so turning
// the camera never resizes it, and its centre moves in whole texels, so driving along never makes
// the shadow edges crawl.

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace engine::gl {

// What a camera sees, for fitting: its pose and lens.
struct GlShadowView {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};  // unit
  bool orthographic = false;
  float tanHalfFov = 0.577f;      // vertical
  float aspect = 1.0f;            // width / height
  float orthographicSize = 5.0f;  // half height, metres
  float nearPlane = 0.3f;
  float farPlane = 150.0f;  // already limited to the shadow distance
};

class GlShadowMap {
 public:
  static constexpr int kDefaultSize = 1024;
  static constexpr float kCasterReach = 120.0f;  // metres towards the sun that casters are still caught

  GlShadowMap() = default;
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;
  ~GlShadowMap();

  // Makes the depth texture and its framebuffer, `size` texels a side (again, at a new size, when
  // made already); false if the driver refuses them.
  bool Init(int size = kDefaultSize);
  // Texels along a side; 0 before Init.
  int size() const { return size_; }

  // Points the map along `lightDirection` (unit; the way the light travels) around `view`.
  void Fit(const GlShadowView& view, const glm::vec3& lightDirection);
  // World to light clip space, for drawing casters.
  const glm::mat4& lightViewProj() const { return lightViewProj_; }
  // World to map coordinates (0..1 in x, y and depth), for receivers.
  glm::mat4 worldToMap() const;
  // Half the side of the square the map covers, metres.
  float radius() const { return radius_; }
  // The size of one texel on the ground, metres.
  float texelWorldSize() const { return texelWorld_; }
  // Whether a sphere (world centre, radius in metres) can throw a shadow into the map.
  bool Touches(const glm::vec3& centre, float radius) const;

  // Binds the map's framebuffer and viewport and clears it; the caller draws casters, then
  // rebinds its own framebuffer.
  void Begin() const;
  GLuint texture() const { return depth_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int size_ = 0;
  glm::mat4 lightView_{1.0f};
  glm::mat4 lightViewProj_{1.0f};
  float radius_ = 1.0f;
  float texelWorld_ = 0.01f;
};

}  // namespace engine::gl
