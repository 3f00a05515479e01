#pragma once
// Many small things falling through the air around an object: rain streaks, snowflakes, leaves.
// Particles are born at random points of a box around the object (its centre follows the object,
// so an emitter on a bus rains wherever the bus drives) and then move in world space on their own,
// so they do not swing round with the bus. Each is drawn as a billboard facing the camera: a rain
// streak stretched along its motion, a round snowflake, or a square leaf turning as it falls; all
// particles of all systems go into one draw.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Random.h"

namespace engine {

class Registry;

struct Particle {
  glm::vec3 position{0.0f};  // world, metres
  glm::vec3 velocity{0.0f};  // m/s
  float age = 0.0f;          // seconds since birth
  float phase = 0.0f;        // radians: where in its sway a flake or a leaf is
  float tint = 0.0f;         // 0 draws `color`, 1 `color2`, between mixes
};

class ParticleSystem : public Component {
 public:
  int maxParticles = 2000;
  float emissionRate = 1000.0f;                // particles per second while emitting
  float lifetime = 1.5f;                       // seconds
  glm::vec3 boxCenter{0.0f, 8.0f, 0.0f};       // the birth box's centre in the object's space
  glm::vec3 boxSize{30.0f, 2.0f, 30.0f};       // metres, world axes
  glm::vec3 velocity{0.0f, -12.0f, 0.0f};      // m/s at birth
  glm::vec3 velocityJitter{0.5f, 1.0f, 0.5f};  // m/s: each axis varies by up to this either way
  float gravity = 0.0f;                        // multiples of 9.81 m/s^2 pulling down
  float sway = 0.0f;                           // m/s of side-to-side drift (flakes, leaves)
  float size = 0.03f;                          // billboard width, metres
  float stretch = 0.0f;                        // seconds of motion a streak spans (rain); 0 draws flakes
  bool round = false;                          // flakes drawn round (snow) rather than as turning squares (leaves)
  glm::vec4 color{0.8f, 0.85f, 0.95f, 0.6f};
  glm::vec4 color2{0.8f, 0.85f, 0.95f, 0.6f};
  bool emitting = true;
  bool prewarm = true;  // starts full, as if it had been falling for a lifetime already

  void Play() { emitting = true; }
  void Stop() { emitting = false; }  // no new ones; those in the air fall on
  void Clear() { particles_.clear(); }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  glm::vec4 ColorOf(const Particle& p) const { return color + (color2 - color) * p.tint; }
  // Where the birth box is centred now, world metres.
  glm::vec3 boxWorldCenter() const;

  // Advances every particle by `seconds` and gives birth to the new ones (Update calls it with
  // the frame's game time).
  void Simulate(float seconds);

  void OnEnable() override;
  void Update() override;

  static void Register(Registry& registry);

 private:
  void Emit(int count, bool spreadAges);

  std::vector<Particle> particles_;
  Random random_;
  bool seeded_ = false;
  float owed_ = 0.0f;  // a fraction of a particle carried to the next frame
};

}  // namespace engine
