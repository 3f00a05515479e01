/*
 * Builds small lane networks for the traffic tests, up to a whole crossroads. Lanes are made first
 * and known by their index, then linked or joined by curves. All of them are children of one
 * holder object, and the traffic system is added to that same holder by Start(). BuildFourWay()
 * puts these steps together into closed loops, so a car that leaves the junction comes back to it.
 */
#include "packages/traffic/TrafficRoads.h"

#include "engine/core/World.h"

namespace traffic_test {

namespace {

glm::vec3 RightOf(glm::vec3 d) { return {d.z, 0.0f, -d.x}; }  // left-handed: +x has its right at -z

// A cubic Bezier in nine points. It starts exactly at p along din and ends exactly at q along
// dout; the handles are 0.4 of the straight distance, so the bend scales with the gap.
std::vector<glm::vec3> Curve(glm::vec3 p, glm::vec3 din, glm::vec3 q, glm::vec3 dout) {
  const float k = 0.4f * glm::length(q - p);
  const glm::vec3 c1 = p + din * k, c2 = q - dout * k;
  std::vector<glm::vec3> out;
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f, u = 1.0f - t;
    out.push_back(u * u * u * p + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * q);
  }
  return out;
}

// Needs at least two points, and the two at the asked end must differ, or there is no direction to
// normalize.
glm::vec3 Heading(const std::vector<glm::vec3>& points, bool atEnd) {
  const glm::vec3 d = atEnd ? points.back() - points[points.size() - 2] : points[1] - points[0];
  return glm::normalize(d);
}

}  // namespace

Roads::Roads() : Roads(testing_support::TestConfig("")) {}

Roads::Roads(engine::EngineConfig config) : te(config) { holder = &te->world().CreateObject("TrafficHolder"); }

// The returned index is the lane's place in the list and the number in its name. Link() and Join()
// take these indices without checking them.
int Roads::Lane(std::vector<glm::vec3> points, float kmh, int junction, bool yields) {
  engine::GameObject& o = te->world().CreateObject("L" + std::to_string(lanes.size()), &holder->transform());
  auto& lane = o.AddComponent<traffic::TrafficLane>();
  lane.points = std::move(points);
  lane.speed = kmh;
  lane.junction = junction;
  lane.yields = yields;
  lanes.push_back(&lane);
  return static_cast<int>(lanes.size()) - 1;
}

// One way only: cars may go on from the first lane to the second, not back.
void Roads::Link(int from, int to) {
  lanes[static_cast<size_t>(from)]->next.emplace_back(&lanes[static_cast<size_t>(to)]->gameObject());
}

// Adds a lane of its own between the two, leaving along the heading of the first and arriving
// along that of the second, so the path has no kink at either end.
int Roads::Join(int from, int to, float kmh, int junction, bool yields) {
  const auto& a = lanes[static_cast<size_t>(from)]->points;
  const auto& b = lanes[static_cast<size_t>(to)]->points;
  const int lane = Lane(Curve(a.back(), Heading(a, true), b.front(), Heading(b, false)), kmh, junction, yields);
  Link(from, lane);
  Link(lane, to);
  return lane;
}

traffic::TrafficSystem& Roads::Start() { return holder->AddComponent<traffic::TrafficSystem>(); }

engine::GameObject& Roads::Player(glm::vec3 at, glm::vec3 forward) {
  engine::GameObject& p = te->world().CreateObject("Bus");
  p.SetTag("Player");
  p.transform().SetPosition(at);
  p.transform().LookAt(at + forward);
  return p;
}

// The arm must be longer than kHalf, or the approach lanes would shrink to nothing or run
// backwards. Approach a and exit a both head along dirs[a].
FourWay BuildFourWay(Roads& roads, float arm, float kmh) {
  constexpr float kHalf = 7.0f;  // metres from the centre to the junction's edge
  constexpr float kLane = 2.0f;  // metres from the centre line to a lane's
  const glm::vec3 dirs[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
  FourWay way;
  for (const glm::vec3& d : dirs) {
    // Traffic keeps right: heading +x the lane lies at z = -2, so with an arm of 100 the approach
    // runs from x = -100 to x = -7.
    const glm::vec3 side = RightOf(d) * kLane;
    way.approaches.push_back(roads.Lane({-d * arm + side, -d * kHalf + side}, kmh));
    way.exits.push_back(roads.Lane({d * kHalf + side, d * arm + side}, kmh));
  }
  for (int a = 0; a < 4; ++a) {
    for (int turn = 0; turn < 3; ++turn) {
      // Straight on, a right turn (the exit one step clockwise seen from above) or a left turn.
      const int e = turn == 0 ? a : turn == 1 ? (a + 3) % 4 : (a + 1) % 4;
      // Only straight traffic along the x axis has priority; each other crossing lane yields.
      const bool main = turn == 0 && (a == 0 || a == 2);
      way.crossing.push_back(roads.Join(way.approaches[static_cast<size_t>(a)], way.exits[static_cast<size_t>(e)],
                                        turn == 0 ? kmh : 25.0f, 0, !main));
    }
  }
  // The far ends turn round into the lane coming back.
  for (int a = 0; a < 4; ++a)
    roads.Join(way.exits[static_cast<size_t>(a)], way.approaches[static_cast<size_t>((a + 2) % 4)], 20.0f, 1 + a,
               false);
  return way;
}

}  // namespace traffic_test
