#pragma once
// An orbiting camera: circles a target slowly by itself, follows a horizontal drag of the player,
// and in the garage eases back to a rest pose whenever the garage is not turning it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class CameraRotate : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;  // circled about the world's vertical through its position
  float speed = 0.0f;                      // turns per second at a full drag; the garage's easing factor
  bool inGarage = false;
  glm::vec3 startposition{0.0f};                  // rest pose: world position, metres
  glm::vec3 startrotation{0.0f};                  // and rotation, Euler angles in degrees
  engine::Ref<engine::GameObject> garageManager;  // the garage (GarageCameraAngle) on this object

  // Share of a full drag the camera turns by itself: 0.05 turns per second at speed 1.
  static constexpr float kIdleDrag = 0.05f;

  void resetCamera();  // does nothing
  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  // Circles the camera about the vertical through the target by `degrees`, turning it as it goes.
  void Orbit(float degrees);
  void EaseToRest();
  bool GarageTurnsCamera() const;
};

}  // namespace game
