#pragma once
// A view into the world: the driver's, the chase camera, the garage turntable. Looks along its
// object's forward (+Z) with up +Y. Screen points are pixels with the origin at the bottom-left
// corner (as touches are); viewport points run 0..1 across the screen.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

class Registry;

class World;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;     // vertical, degrees
  float nearClipPlane = 0.3f;    // metres
  float farClipPlane = 1000.0f;  // metres
  float depth = 0.0f;            // cameras draw from the lowest depth up; the highest is on top
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;           // half the view's height, metres
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised x, y, width, height of the screen it draws on

  // The camera the game looks through: the enabled camera tagged "MainCamera" with the highest
  // depth, or else the enabled camera with the highest depth; nullptr when there is none.
  static Camera* Main(const World& world);

  float aspect() const;  // width / height of the part of the screen it draws on
  glm::vec2 pixelSize() const;

  // A ray from the near plane through a screen point (pixels, bottom-left origin).
  Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
  Ray ViewportPointToRay(const glm::vec2& viewportPoint) const;
  // x, y in pixels (bottom-left origin); z is the distance in front of the camera in metres
  // (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

  // For the drawing backend: camera space looks down -Z as GL expects.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  static void Register(Registry& registry);
};

}  // namespace engine
