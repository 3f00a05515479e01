#pragma once
// The traffic's lanes as the cars drive them: each lane's centre line measured along its length,
// the lanes before and after it, and, inside a junction, the lanes it crosses or merges with (a car
// enters a junction lane only while none of those is taken). Built once from the level's
// TrafficLane objects; plain data, so tests and benchmarks build one by hand as well.

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace traffic {

class TrafficLane;

class LaneNetwork {
 public:
  struct Lane {
    std::vector<glm::vec3> points;  // world metres
    std::vector<float> along;       // metres from the first point to each point
    float length = 0.0f;            // metres
    std::vector<int> next, previous;
    std::vector<int> conflicts;  // junction lanes that cross this one or end in the same lane
    float speed = 12.5f;         // m/s driven on it
    float bendSpeed = 1e9f;      // m/s its sharpest bend allows
    int junction = -1;
    bool yields = false;
    int turn = 0;  // -1 it turns left, +1 right, 0 it goes straight on
  };
  // A point every kSampleSpacing metres along the open-road lanes: where cars may appear.
  struct Sample {
    int lane = 0;
    float s = 0.0f;  // metres along the lane
    glm::vec3 position{0.0f};
  };
  static constexpr float kSampleSpacing = 10.0f;  // metres
  static constexpr float kCellSize = 50.0f;       // metres, of the grid the samples are kept in
  static constexpr float kLateralGrip = 2.5f;     // m/s^2 of sideways pull a car takes in a bend
  static constexpr float kSlowestBend = 3.0f;     // m/s through the tightest bend

  // From the level's lanes, in their order; a `next` that is no lane of the list is left out.
  void Build(const std::vector<TrafficLane*>& lanes);
  // One lane more (speed in km/h); links are made by Link, and Finish must follow the last.
  int AddLane(std::vector<glm::vec3> points, float speedKmh, int junction = -1, bool yields = false);
  void Link(int from, int to);
  // Measures the lanes, finds the junctions' conflicts and lays out the samples.
  void Finish();

  int laneCount() const { return static_cast<int>(lanes_.size()); }
  const Lane& lane(int index) const { return lanes_[static_cast<size_t>(index)]; }
  // The point `s` metres along the lane (clamped to its ends), and the way it runs there.
  glm::vec3 PointAt(int lane, float s, glm::vec3* direction = nullptr) const;
  // Metres along the lane of its point nearest to `p`, and how far `p` is from it (flat).
  float Project(int lane, const glm::vec3& p, float* distance = nullptr) const;
  const std::vector<Sample>& samples() const { return samples_; }
  // The samples within `radius` metres of `centre` (flat), in the grid's order.
  void SamplesWithin(const glm::vec3& centre, float radius, std::vector<int>& out) const;

 private:
  static std::int64_t Cell(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
  }
  void Measure(Lane& lane) const;
  bool Conflict(int a, int b) const;

  std::vector<Lane> lanes_;
  std::vector<Sample> samples_;
  std::unordered_map<std::int64_t, std::vector<int>> cells_;
};

}  // namespace traffic
