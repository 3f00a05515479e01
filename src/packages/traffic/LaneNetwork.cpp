/*
 * Turns lane centre lines into a measured, linked network that can be searched by place. Lanes are
 * added first, then linked by index, and Finish comes last because conflicts are found from the
 * links and samples from the measured lengths. Lengths, bends, crossings and distances are taken
 * flat, in x and z, while interpolated points keep their height. Queries by lane index do not
 * check it, so it must come from this network.
 */
#include "packages/traffic/LaneNetwork.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "packages/traffic/TrafficLane.h"

namespace traffic {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether the segments cross inside both (touching at an end counts when it is inside the other).
bool SegmentsCross(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1) {
  const glm::vec2 r = a1 - a0, s = b1 - b0;
  const float denom = Cross(r, s);
  if (std::fabs(denom) < 1e-6f) return false;
  // t and u are the fractions along each segment where their lines meet. For (0,0)-(10,0) and
  // (5,-5)-(5,5) both are 50 / 100 = 0.5. Parallel segments, even overlapping ones, were ruled out
  // above, and a meeting at an endpoint of either fails the margins.
  const float t = Cross(b0 - a0, s) / denom;
  const float u = Cross(b0 - a0, r) / denom;
  return t > 1e-3f && t < 1.0f - 1e-3f && u > 1e-3f && u < 1.0f - 1e-3f;
}

}  // namespace

void LaneNetwork::Build(const std::vector<TrafficLane*>& lanes) {
  lanes_.clear();
  std::map<const engine::GameObject*, int> index;
  for (TrafficLane* lane : lanes) {
    index[&lane->gameObject()] = AddLane(lane->points, lane->speed, lane->junction, lane->yields);
  }
  // Linking needs a second pass, since a lane may lead to one later in the list. The position in
  // the list equals the lane index because lanes_ started empty.
  for (size_t i = 0; i < lanes.size(); ++i)
    for (const auto& to : lanes[i]->next)
      if (to)
        if (auto found = index.find(to.Get()); found != index.end()) Link(static_cast<int>(i), found->second);
  Finish();
}

int LaneNetwork::AddLane(std::vector<glm::vec3> points, float speedKmh, int junction, bool yields) {
  Lane lane;
  lane.points = std::move(points);
  // 45 km/h becomes 12.5 m/s; a zero or negative speed is raised to 1 m/s.
  lane.speed = std::max(1.0f, speedKmh / 3.6f);
  lane.junction = junction;
  lane.yields = yields;
  lanes_.push_back(std::move(lane));
  return static_cast<int>(lanes_.size()) - 1;
}

void LaneNetwork::Link(int from, int to) {
  lanes_[static_cast<size_t>(from)].next.push_back(to);
  lanes_[static_cast<size_t>(to)].previous.push_back(from);
}

void LaneNetwork::Measure(Lane& lane) const {
  // The distances never decrease from point to point, which the binary search in PointAt relies
  // on.
  lane.along.assign(lane.points.size(), 0.0f);
  for (size_t i = 1; i < lane.points.size(); ++i)
    lane.along[i] = lane.along[i - 1] + glm::length(Flat(lane.points[i] - lane.points[i - 1]));
  lane.length = lane.along.empty() ? 0.0f : lane.along.back();
  // The sharpest bend: the turn at a point over the shorter of the two legs beside it.
  float bend = 1e9f;
  for (size_t i = 1; i + 1 < lane.points.size(); ++i) {
    const glm::vec2 in = Flat(lane.points[i] - lane.points[i - 1]), out = Flat(lane.points[i + 1] - lane.points[i]);
    const float li = glm::length(in), lo = glm::length(out);
    if (li < 1e-3f || lo < 1e-3f) continue;
    const float turn = std::acos(std::clamp(glm::dot(in, out) / (li * lo), -1.0f, 1.0f));
    if (turn < 1e-3f) continue;
    // Arc length over angle gives the radius. Two 10 m legs at a right angle give 10 / 1.571 = 6.4
    // m, and so sqrt(2.5 * 6.4), about 4 m/s. A lane without a bend keeps 1e9, meaning no limit.
    const float radius = std::min(li, lo) / turn;
    bend = std::min(bend, std::max(kSlowestBend, std::sqrt(kLateralGrip * radius)));
  }
  lane.bendSpeed = bend;
  lane.turn = 0;
  if (lane.points.size() >= 2) {
    const glm::vec2 in = Flat(lane.points[1] - lane.points[0]);
    const glm::vec2 out = Flat(lane.points.back() - lane.points[lane.points.size() - 2]);
    const float li = glm::length(in), lo = glm::length(out);
    // Left-handed axes: for travel along +x the left is +z, where the cross product is positive.
    const float side = li > 1e-3f && lo > 1e-3f ? Cross(in, out) / (li * lo) : 0.0f;
    // The value is the sine of the angle between the first and last legs, so a heading change of
    // less than about 20 degrees counts as straight on.
    if (side > 0.35f) lane.turn = -1;
    if (side < -0.35f) lane.turn = 1;
  }
}

bool LaneNetwork::Conflict(int a, int b) const {
  const Lane& la = lanes_[static_cast<size_t>(a)];
  const Lane& lb = lanes_[static_cast<size_t>(b)];
  // Lanes that leave the same lane part ways: a car behind another simply follows it.
  for (int p : la.previous)
    if (std::find(lb.previous.begin(), lb.previous.end(), p) != lb.previous.end()) return false;
  // Lanes that merge conflict even where their lines do not cross. The test for a common origin
  // comes first, so two lanes that share both their origin and their destination are not in
  // conflict.
  for (int n : la.next)
    if (std::find(lb.next.begin(), lb.next.end(), n) != lb.next.end()) return true;
  for (size_t i = 1; i < la.points.size(); ++i)
    for (size_t j = 1; j < lb.points.size(); ++j)
      if (SegmentsCross(Flat(la.points[i - 1]), Flat(la.points[i]), Flat(lb.points[j - 1]), Flat(lb.points[j])))
        return true;
  return false;
}

void LaneNetwork::Finish() {
  for (Lane& lane : lanes_) Measure(lane);
  std::map<int, std::vector<int>> byJunction;
  for (int i = 0; i < laneCount(); ++i)
    if (lanes_[static_cast<size_t>(i)].junction >= 0) byJunction[lanes_[static_cast<size_t>(i)].junction].push_back(i);
  // Cleared first so that running Finish again does not list a conflict twice.
  for (Lane& lane : lanes_) lane.conflicts.clear();
  for (const auto& [junction, members] : byJunction)
    for (size_t i = 0; i < members.size(); ++i)
      for (size_t j = i + 1; j < members.size(); ++j)
        if (Conflict(members[i], members[j])) {
          // Each pair is visited once, so both lanes are told and the relation stays symmetric.
          lanes_[static_cast<size_t>(members[i])].conflicts.push_back(members[j]);
          lanes_[static_cast<size_t>(members[j])].conflicts.push_back(members[i]);
        }
  samples_.clear();
  cells_.clear();
  for (int i = 0; i < laneCount(); ++i) {
    const Lane& lane = lanes_[static_cast<size_t>(i)];
    // Junction lanes get no samples.
    if (lane.junction >= 0) continue;
    // Starts half a spacing in and stays 2 m short of the end: a 30 m lane gets samples at 5, 15
    // and 25 m.
    for (float s = kSampleSpacing * 0.5f; s < lane.length - 2.0f; s += kSampleSpacing) {
      Sample sample{i, s, PointAt(i, s)};
      // A bare cast would round towards zero and put x = -10 in cell 0 beside x = 10; floor puts
      // it in cell -1.
      const int cx = static_cast<int>(std::floor(sample.position.x / kCellSize));
      const int cz = static_cast<int>(std::floor(sample.position.z / kCellSize));
      cells_[Cell(cx, cz)].push_back(static_cast<int>(samples_.size()));
      samples_.push_back(sample);
    }
  }
}

glm::vec3 LaneNetwork::PointAt(int index, float s, glm::vec3* direction) const {
  const Lane& lane = lanes_[static_cast<size_t>(index)];
  const size_t n = lane.points.size();
  if (n == 0) return glm::vec3(0.0f);
  if (n == 1) {
    if (direction) *direction = glm::vec3(0, 0, 1);
    return lane.points[0];
  }
  s = std::clamp(s, 0.0f, lane.length);
  // Finds the first point beyond s, the end of the segment that holds it; the clamp keeps a valid
  // segment when s is the full length. With points at 0, 10 and 30 m, s = 15 gives i = 2 and t =
  // 0.25.
  const size_t i = std::clamp<size_t>(
      static_cast<size_t>(std::upper_bound(lane.along.begin(), lane.along.end(), s) - lane.along.begin()), 1, n - 1);
  const float span = lane.along[i] - lane.along[i - 1];
  const float t = span > 1e-6f ? (s - lane.along[i - 1]) / span : 0.0f;
  if (direction) {
    const glm::vec3 d = lane.points[i] - lane.points[i - 1];
    const float l = glm::length(d);
    *direction = l > 1e-6f ? d / l : glm::vec3(0, 0, 1);
  }
  return lane.points[i - 1] + (lane.points[i] - lane.points[i - 1]) * t;
}

float LaneNetwork::Project(int index, const glm::vec3& p, float* distance) const {
  const Lane& lane = lanes_[static_cast<size_t>(index)];
  // A lane of fewer than two points has no segment to try, so it returns 0 with a distance of
  // 1e30.
  float best = 1e30f, at = 0.0f;
  for (size_t i = 1; i < lane.points.size(); ++i) {
    const glm::vec2 a = Flat(lane.points[i - 1]), ab = Flat(lane.points[i]) - a;
    const float l2 = glm::dot(ab, ab);
    // The clamp keeps the nearest point on the segment; one of no length is treated as its start
    // point.
    const float t = l2 > 1e-9f ? std::clamp(glm::dot(Flat(p) - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    const float d = glm::length(Flat(p) - (a + ab * t));
    // On a tie the earlier segment wins.
    if (d < best) {
      best = d;
      at = lane.along[i - 1] + t * (lane.along[i] - lane.along[i - 1]);
    }
  }
  if (distance) *distance = best;
  return at;
}

void LaneNetwork::SamplesWithin(const glm::vec3& centre, float radius, std::vector<int>& out) const {
  out.clear();
  // Scans the square of cells around the circle, then tests each sample's own distance. A radius
  // of 60 around x = 20 spans -40 to 80, which is cells -1 to 1.
  const int x0 = static_cast<int>(std::floor((centre.x - radius) / kCellSize));
  const int x1 = static_cast<int>(std::floor((centre.x + radius) / kCellSize));
  const int z0 = static_cast<int>(std::floor((centre.z - radius) / kCellSize));
  const int z1 = static_cast<int>(std::floor((centre.z + radius) / kCellSize));
  const float r2 = radius * radius;
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) {
      const auto found = cells_.find(Cell(x, z));
      if (found == cells_.end()) continue;
      for (int i : found->second) {
        // The results are indices into samples(), not lane indices.
        const glm::vec2 d = Flat(samples_[static_cast<size_t>(i)].position - centre);
        if (glm::dot(d, d) <= r2) out.push_back(i);
      }
    }
}

}  // namespace traffic
