#pragma once
// A prop that spins (degrees per frame about its own axes), slides toward start + moveDistance,
// or slides there and back. Each enabling starts the motion afresh from where the prop stands.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class AnimatedObject : public engine::Component {
 public:
  static constexpr float kTurnDistance = 0.1f;  // metres from an end where a ping-pong turns back

  bool isRotating = false;
  glm::vec3 rotationSpeed{0.0f};  // degrees per frame, not scaled by time
  bool isMoving = false;
  bool isPingPong = false;
  glm::vec3 moveDistance{0.0f};  // metres
  float speed = 1.0f;            // metres per second

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  const glm::vec3& target() const { return targetPosition; }

  static void Register(engine::Registry& registry);

 private:
  // The per-frame steps in the order they were added; kinds rather than closures, so a copy of
  // the prop moves itself and not the original.
  enum class Step { Rotating, Moving, PingPong };
  void Run(Step step);
  std::vector<Step> OnAnimate;
  glm::vec3 startPosition{0.0f};
  glm::vec3 newPosition{0.0f};
  glm::vec3 targetPosition{0.0f};
};

}  // namespace game
