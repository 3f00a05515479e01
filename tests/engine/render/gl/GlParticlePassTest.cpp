// The particle billboards as the GL pass builds them, without a GL context: how many vertices each
// kind of particle makes, that they face the camera, and that those at the lens are left out.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlParticlePass.h"
#include "support/TestEngine.h"

namespace {

engine::ParticleSystem& System(testing_support::TestEngine& te, float stretch, bool round, const glm::vec3& at) {
  engine::GameObject& object = te->world().CreateObject("Weather");
  object.SetActive(false);
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.stretch = stretch;
  system.round = round;
  system.size = 0.2f;
  system.lifetime = 10.0f;
  system.emissionRate = 50.0f;
  system.boxCenter = at;
  system.boxSize = {0.01f, 0.01f, 0.01f};
  system.velocity = {0, -5, 0};
  system.velocityJitter = {0, 0, 0};
  object.SetActive(true);
  return system;
}

}  // namespace

TEST(GlParticlePass, EachKindOfParticleMakesItsBillboardAndTheOnesAtTheLensAreLeftOut) {
  struct Case {
    const char* name;
    float stretch;
    bool round;
    glm::vec3 at;  // where the particles are born; the camera is at the origin
    int verticesEach;
  };
  const Case cases[] = {
      {"rain streaks", 0.05f, false, {0, 0, 20}, 6},
      {"round snowflakes", 0.0f, true, {0, 0, 20}, 18},
      {"turning leaves", 0.0f, false, {0, 0, 20}, 6},
      {"snow right at the lens", 0.0f, true, {0, 0, 0.2f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine te;
    engine::ParticleSystem& system = System(te, c.stretch, c.round, c.at);
    system.Clear();
    system.prewarm = false;
    system.Simulate(0.2f);  // ten born, none fallen more than a metre
    ASSERT_EQ(system.particleCount(), 10);
    std::vector<engine::gl::GlLineVertex> vertices;
    engine::gl::GlParticlePass::BuildBillboards({&system}, glm::vec3(0.0f), vertices);
    EXPECT_EQ(vertices.size(), static_cast<size_t>(system.particleCount() * c.verticesEach));
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
      // Every triangle lies across the line of sight: its normal points along z, at the camera.
      const glm::vec3 n =
          glm::cross(vertices[i + 1].position - vertices[i].position, vertices[i + 2].position - vertices[i].position);
      if (glm::length(n) < 1e-8f) continue;
      EXPECT_GT(std::abs(glm::normalize(n).z), 0.99f);
    }
    for (const auto& v : vertices) EXPECT_LE(glm::distance(v.position, c.at), 1.0f + 0.1f + c.stretch * 5.0f + 1e-3f);
  }
}
