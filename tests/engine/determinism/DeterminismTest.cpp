// The same seed and the same frames give the same game: a headless run replays exactly, which the
// autoplay timelines and every script rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Drops a ball at a random spot every few tenths of a second, from a routine.
struct BallDropper : Component {
  Routine Drop() {
    for (int i = 0; i < 12; ++i) {
      co_await WaitForSeconds(engine().random().Range(0.1f, 0.4f));
      GameObject& ball = world().CreateObject("Ball");
      ball.transform().SetPosition({engine().random().Range(-2.0f, 2.0f), 4.0f, engine().random().Range(-2.0f, 2.0f)});
      ball.AddComponent<SphereCollider>().radius = 0.3f;
      ball.AddComponent<Rigidbody>().mass = static_cast<float>(engine().random().Range(1, 5));
    }
  }
  void Start() override { StartCoroutine(Drop()); }
};

// FNV-1a over the bytes of every object's world position, in creation order.
std::uint64_t HashRun(std::uint64_t seed) {
  auto config = testing_support::TestConfig("");
  config.seed = seed;
  testing_support::TestEngine e(config);
  GameObject& ground = e->world().CreateObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().size = {20, 1, 20};
  e->world().CreateObject("Dropper").AddComponent<BallDropper>();
  e.Frames(300);
  std::uint64_t hash = 1469598103934665603ull;
  for (GameObject* o : e->world().RootObjects()) {
    const glm::vec3 p = o->transform().position();
    unsigned char bytes[sizeof p];
    std::memcpy(bytes, &p, sizeof p);
    for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

TEST(Determinism, TheSameSeedReplaysTheSameSimulationBitForBit) {
  EXPECT_EQ(HashRun(7), HashRun(7));
  EXPECT_NE(HashRun(7), HashRun(8)) << "the seed must matter, or the hash proves nothing";
}
