/*
 * Simulates particles that are born in a box around the object and then move in world space until
 * their lifetime ends. OnEnable seeds the random stream once, empties the system and may fill it
 * in advance; Update then passes the frame time to Simulate. Both create particles through Emit,
 * which enforces the maximum.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

glm::vec3 ParticleSystem::boxWorldCenter() const { return transform().TransformPoint(boxCenter); }

void ParticleSystem::OnEnable() {
  // Its own stream, drawn from the game's seeded one: the same run rains the same way, and the
  // weather takes nothing from the sequence the game's rules draw from.
  if (!seeded_) {
    // Two 32-bit draws make one 64-bit seed. It is taken on the first enable only; later enables
    // carry on with the same stream.
    random_.Seed((std::uint64_t{engine().random().NextU32()} << 32) | engine().random().NextU32());
    seeded_ = true;
  }
  particles_.clear();
  owed_ = 0.0f;
  // Rate times lifetime is the number in the air once births and deaths balance: with the defaults
  // 1000 * 1.5 = 1500, below the cap of 2000.
  if (prewarm && emitting) Emit(std::min(maxParticles, static_cast<int>(emissionRate * lifetime)), true);
}

void ParticleSystem::Update() { Simulate(engine().time().deltaTime()); }

void ParticleSystem::Emit(int count, bool spreadAges) {
  const glm::vec3 centre = boxWorldCenter();
  const glm::vec3 half = boxSize * 0.5f;
  // Births beyond the cap are dropped, not postponed: Simulate has already taken them off owed_.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = centre + glm::vec3(random_.Range(-half.x, half.x), random_.Range(-half.y, half.y),
                                    random_.Range(-half.z, half.z));
    p.velocity = velocity + glm::vec3(random_.Range(-velocityJitter.x, velocityJitter.x),
                                      random_.Range(-velocityJitter.y, velocityJitter.y),
                                      random_.Range(-velocityJitter.z, velocityJitter.z));
    p.phase = random_.Range(0.0f, 6.2831853f);
    p.tint = random_.value();
    if (spreadAges) {
      // A prewarmed particle is somewhere along its fall already.
      p.age = random_.Range(0.0f, lifetime);
      p.position += p.velocity * p.age;
    }
    particles_.push_back(p);
  }
}

// The order matters: the living move, the expired go, then new ones are born. Newborns thus start
// inside the box at age 0, and can use the room just freed under the cap.
void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  const glm::vec3 pull(0.0f, -9.81f * gravity, 0.0f);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += pull * seconds;
    p.position += p.velocity * seconds;
    if (sway != 0.0f) {
      p.phase += seconds * 2.0f;
      p.position.x += std::cos(p.phase) * sway * seconds;
      // The 0.7 runs the z sway slower than the x sway, so the drift does not trace the same loop
      // each time.
      p.position.z += std::sin(p.phase * 0.7f) * sway * seconds;
    }
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!emitting) return;
  // Carries the fraction so that the rate holds at any frame length: 1000 per second over 1/60 s
  // owes about 16.67, so 16 are born and 0.67 waits; the next frame owes 17.33 and 17 are born.
  owed_ += emissionRate * seconds;
  const int born = static_cast<int>(owed_);
  owed_ -= static_cast<float>(born);
  Emit(born, false);
}

void ParticleSystem::Register(Registry& registry) {
  using C = ParticleSystem;
  registry.Add<C>("ParticleSystem")
      .Field("maxParticles", &C::maxParticles)
      .Field("emissionRate", &C::emissionRate)
      .Field("lifetime", &C::lifetime)
      .Field("boxCenter", &C::boxCenter)
      .Field("boxSize", &C::boxSize)
      .Field("velocity", &C::velocity)
      .Field("velocityJitter", &C::velocityJitter)
      .Field("gravity", &C::gravity)
      .Field("sway", &C::sway)
      .Field("size", &C::size)
      .Field("stretch", &C::stretch)
      .Field("round", &C::round)
      .Field("color", &C::color)
      .Field("color2", &C::color2)
      .Field("emitting", &C::emitting)
      .Field("prewarm", &C::prewarm)
      .Op("Play", &C::Play)
      .Op("Stop", &C::Stop)
      .Op("Clear", &C::Clear);
}

}  // namespace engine
