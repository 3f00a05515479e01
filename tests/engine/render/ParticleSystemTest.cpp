// Particle systems: how many are in the air for a rate and a lifetime, that they are born around
// the object wherever it goes and then fly on their own, and what a frame hands the renderer.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/TestEngine.h"

namespace {

// A world with a rain emitter parented to a carrier, so that moving the carrier moves the place of
// birth. Both pointers refer to objects in the engine's world and are good only as long as te
// lives.
struct Weather {
  testing_support::TestEngine te;
  engine::GameObject* carrier = nullptr;
  engine::ParticleSystem* rain = nullptr;

  Weather(float rate, float lifetime, int max, bool prewarm) {
    carrier = &te->world().CreateObject("Bus");
    engine::GameObject& emitter = te->world().CreateObject("Rain", &carrier->transform());
    // The emitter sleeps while its fields are set, so prewarming on activation works from the
    // final rate, lifetime and cap. The count read straight after construction depends on this
    // order.
    emitter.SetActive(false);
    rain = &emitter.AddComponent<engine::ParticleSystem>();
    rain->emissionRate = rate;
    rain->lifetime = lifetime;
    rain->maxParticles = max;
    rain->prewarm = prewarm;
    // Births fall within 10 units either side in x and z, and between 9.5 and 10.5 in height. The
    // bounds checked for falling rain come from these numbers.
    rain->boxCenter = {0, 10, 0};
    rain->boxSize = {20, 1, 20};
    emitter.SetActive(true);
  }
  void RunFor(double seconds) { te->RunSeconds(seconds, 1.0f / 60.0f); }
};

}  // namespace

TEST(ParticleSystem, TheCountInTheAirIsRateTimesLifetimeCappedByTheMaximum) {
  struct Case {
    const char* name;
    float rate;
    float lifetime;
    int max;
    bool prewarm;
    int atStart;
    int steady;
  };
  // The steady count is rate times lifetime: 600 * 1 = 600 and 200 * 4 = 800, while 6000 * 1.2 =
  // 7200 is cut to 5000.
  const Case cases[] = {
      {"light rain, prewarmed", 600.0f, 1.0f, 5000, true, 600, 600},
      {"heavy rain at its cap", 6000.0f, 1.2f, 5000, true, 5000, 5000},
      {"snow starting empty", 200.0f, 4.0f, 5000, false, 0, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Weather w(c.rate, c.lifetime, c.max, c.prewarm);
    EXPECT_EQ(w.rain->particleCount(), c.atStart);
    // Three lifetimes give a system that starts empty time to fill and begin losing its oldest
    // particles.
    w.RunFor(c.lifetime * 3.0);
    // The allowance is 3 percent plus 2, so 26 for 800. At the cap it would let 5152 pass, hence
    // the strict check below.
    EXPECT_NEAR(w.rain->particleCount(), c.steady, c.steady * 0.03 + 2);
    EXPECT_LE(w.rain->particleCount(), c.max);
  }
}

TEST(ParticleSystem, ParticlesAreBornAroundTheObjectWhereverItGoesAndFallOnTheirOwn) {
  Weather w(1000.0f, 0.5f, 5000, false);
  // About 200 particles are born here and 100 more after the move. At 0.3 seconds none has reached
  // its 0.5 second lifetime, so both groups are still there to count.
  w.RunFor(0.2);
  const std::vector<engine::Particle> before = w.rain->particles();
  w.carrier->transform().SetPosition({200, 0, 0});
  w.RunFor(0.1);
  int near = 0, far = 0;
  // Old births lie near x = 0 and new ones near 200, so 150 parts them cleanly.
  for (const engine::Particle& p : w.rain->particles()) (p.position.x > 150.0f ? far : near) += 1;
  EXPECT_GT(far, 50) << "new ones are born over the bus's new place";
  EXPECT_GT(near, 50) << "those already falling do not jump with it";
  for (const engine::Particle& p : w.rain->particles()) {
    const float x = p.position.x - (p.position.x > 150.0f ? 200.0f : 0.0f);
    EXPECT_LE(std::abs(x), 10.0f + 1.0f);
    EXPECT_LT(p.position.y, 10.5f + 0.01f) << "rain only falls";
  }
  w.rain->Stop();
  w.RunFor(0.6);
  EXPECT_EQ(w.rain->particleCount(), 0) << "stopped, the air empties after a lifetime";
}

TEST(ParticleSystem, AFrameHandsTheRendererEverySystemWithParticlesInTheAir) {
  Weather w(500.0f, 1.0f, 5000, true);
  engine::GameObject& snowObject = w.te->world().CreateObject("Snow");
  auto& snow = snowObject.AddComponent<engine::ParticleSystem>();
  snow.emissionRate = 100.0f;
  snow.lifetime = 2.0f;
  engine::GameObject& idle = w.te->world().CreateObject("Idle");
  // Emission is turned off before the object wakes, so this system never gets a particle.
  idle.SetActive(false);
  idle.AddComponent<engine::ParticleSystem>().emitting = false;
  idle.SetActive(true);
  w.te->world().CreateObject("Camera").AddComponent<engine::Camera>();
  w.RunFor(0.1);
  const engine::RenderFrame frame = engine::RenderSystem(*w.te).Collect();
  EXPECT_EQ(frame.particles.size(), 2u) << "an empty system is left out";
  engine::NullRenderBackend backend;
  backend.Draw(frame);
  EXPECT_EQ(backend.lastFrame().particleSystems, 2);
  // No time passes between collecting the frame and this check, so the live counts still match
  // what was drawn.
  EXPECT_EQ(backend.lastFrame().particles, w.rain->particleCount() + snow.particleCount());
}
