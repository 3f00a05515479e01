#pragma once
// A light: the sun (directional) that gives the world its warm daylight and soft shadows, and
// point or spot lights for lamps and headlights.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Registry;

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Directional;  // a directional light shines along its object's forward
  glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 1.0f;  // 0..1
  float range = 10.0f;          // metres; point and spot lights
  float spotAngle = 30.0f;      // degrees, full cone; spot lights

  static void Register(Registry& registry);
};

}  // namespace engine
