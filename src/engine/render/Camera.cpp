/*
 * Picks the main camera and converts between world, viewport and screen positions. Viewport points
 * run from 0 to 1 across the camera's own rect, and the screen methods add the rect's offset and
 * size before or after calling the viewport ones. The pose comes from the transform's position and
 * rotation, without its scale, and the camera looks along its local +Z.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/platform/Device.h"

namespace engine {

// An enabled camera tagged MainCamera wins over untagged ones of any depth; among equals the
// greater depth wins, and on a tie the first found. Null when no camera is enabled.
Camera* Camera::Main(const World& world) {
  Camera* tagged = nullptr;
  Camera* highest = nullptr;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera") && (tagged == nullptr || c->depth > tagged->depth)) tagged = c;
    if (highest == nullptr || c->depth > highest->depth) highest = c;
  }
  return tagged != nullptr ? tagged : highest;
}

// The rect holds x, y, width and height as shares of the screen: a width of 0.5 on 1280 pixels
// gives 640.
glm::vec2 Camera::pixelSize() const {
  const Device& device = engine().device();
  return {static_cast<float>(device.screenWidth) * rect.z, static_cast<float>(device.screenHeight) * rect.w};
}

float Camera::aspect() const {
  const glm::vec2 size = pixelSize();
  // A view without height gets the ratio 1, which avoids a division by zero.
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewportPoint) const {
  const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;  // -1..1 across the view
  const glm::quat rotation = transform().rotation();
  Ray ray;
  if (orthographic) {
    // Parallel rays differ in origin, not direction, so the viewport point shifts the start across
    // the near plane.
    const glm::vec3 local(ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, nearClipPlane);
    ray.origin = transform().position() + rotation * local;
    ray.direction = rotation * glm::vec3(0, 0, 1);
    return ray;
  }
  const float halfHeight = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  // The point on the plane one metre ahead, scaled out to the near plane for the origin.
  const glm::vec3 ahead(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, 1.0f);
  // `ahead` has z = 1, so multiplying by a near distance of 0.3 puts the origin at z = 0.3 on the
  // same line of sight.
  ray.origin = transform().position() + rotation * (ahead * nearClipPlane);
  ray.direction = glm::normalize(rotation * ahead);
  return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
  const Device& device = engine().device();
  const glm::vec2 screen(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
  const glm::vec2 origin = glm::vec2(rect.x, rect.y) * screen;
  const glm::vec2 size = pixelSize();
  // The lower bound of one pixel guards against an empty rect. Points outside the rect give values
  // outside 0 to 1.
  return ViewportPointToRay((screenPoint - origin) / glm::max(size, glm::vec2(1.0f)));
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  if (orthographic) {
    const glm::vec2 ndc(local.x / (orthographicSize * aspect()), local.y / orthographicSize);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
  }
  const float halfHeight = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
  // A point level with the camera would divide by zero. Only the division uses the replacement;
  // the returned z is the real distance along the view.
  const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  // Behind the camera z is negative, which mirrors x and y, so a caller must check that the
  // returned z is positive before using them.
  const glm::vec2 ndc(local.x / (z * halfHeight * aspect()), local.y / (z * halfHeight));
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const Device& device = engine().device();
  const glm::vec2 screen(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
  // With the rect (0.5, 0, 0.5, 1) on 1280 by 720, the middle of the view lands at 640 + 0.5 * 640
  // = 960 across and 360 up or down.
  const glm::vec2 pixels = glm::vec2(rect.x, rect.y) * screen + glm::vec2(v) * pixelSize();
  return {pixels.x, pixels.y, v.z};
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // Pose without scale, then flip Z: the camera looks along +Z in the world, -Z in camera space.
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  // The flip is applied last, after the move into camera space: a point 5 ahead ends at z = -5, as
  // the projection expects.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    // The size is half the height of the view, so 5 shows 10 units from bottom to top.
    const float h = orthographicSize;
    const float w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  // The field of view is the vertical angle, kept in degrees; the width follows from the aspect.
  return glm::perspective(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

void Camera::Register(Registry& registry) {
  // Ties each name to its member, so a renamed member can keep the name it is registered under.
  registry.Add<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)  // 1 sky, 2 solid colour, 3 depth only, 4 nothing
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("rect", &Camera::rect);
}

}  // namespace engine
