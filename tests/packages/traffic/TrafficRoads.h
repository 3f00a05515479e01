#pragma once
// Small road networks built in code for the traffic's tests: lanes as TrafficLane objects under a
// "TrafficHolder", the way a level describes them, and a four-way junction of two two-way roads
// whose far ends turn round, so cars can circle through it for as long as a test likes.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "packages/traffic/TrafficLane.h"
#include "packages/traffic/TrafficSystem.h"
#include "support/TestEngine.h"

namespace traffic_test {

inline constexpr float kStep = 0.02f;  // one frame runs one fixed step

struct Roads {
  testing_support::TestEngine te;
  engine::GameObject* holder = nullptr;
  std::vector<traffic::TrafficLane*> lanes;

  Roads();
  explicit Roads(engine::EngineConfig config);
  // A lane through `points` at `kmh`; its index in the network.
  int Lane(std::vector<glm::vec3> points, float kmh, int junction = -1, bool yields = false);
  void Link(int from, int to);
  // A curve from the end of lane `from` to the start of lane `to`, joining them.
  int Join(int from, int to, float kmh, int junction, bool yields);
  // The traffic system on the holder, reading the lanes made so far.
  traffic::TrafficSystem& Start();
  // A "Player" object standing at `at`, facing `forward`.
  engine::GameObject& Player(glm::vec3 at, glm::vec3 forward = {1, 0, 0});
  void Steps(int count) { te.engine->RunFrames(count, kStep); }
};

// The four-way junction at the origin: roads along x and z, one lane each way, kept right, arms
// of `arm` metres. The x road is the main one: its straight lanes do not give way.
struct FourWay {
  std::vector<int> approaches;  // lanes into the junction: eastbound, northbound, westbound, southbound
  std::vector<int> exits;       // lanes out of it, the same order
  std::vector<int> crossing;    // the junction's lanes
};
FourWay BuildFourWay(Roads& roads, float arm = 120.0f, float kmh = 50.0f);

}  // namespace traffic_test
