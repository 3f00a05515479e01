#pragma once
// How far a vehicle has come along a route of waypoints, and whether it has stopped making
// progress. The vehicle's position is projected onto the route line (seen from above) near where
// it was last, so a road that passes close to a later part of the same route (a loop round a
// station, a hairpin) does not make it jump ahead. Progress only counts forward: the furthest
// distance reached.

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace app {

class RouteProgress {
 public:
  // Seconds of game time without progress after which the vehicle counts as stuck.
  static constexpr double kStuckSeconds = 20.0;
  // Metres the furthest distance must grow by to count as progress (a bus rocking on the spot
  // gains centimetres).
  static constexpr float kProgressMetres = 2.0f;
  // Route segments searched ahead of the current one per update (about 300 m at 10 m spacing).
  static constexpr std::size_t kSearchAhead = 30;

  // `points` in world metres, at least two.
  explicit RouteProgress(std::vector<glm::vec3> points, double stuckSeconds = kStuckSeconds);

  // The vehicle is at `position` (world metres) at `gameSeconds`; call it every frame.
  void Update(const glm::vec3& position, double gameSeconds);

  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }  // metres
  float distance() const { return furthest_; }                                      // metres reached
  float remaining() const { return length() - furthest_; }                          // metres
  // Metres from the route line at the last update, seen from above.
  float offRoute() const { return offRoute_; }
  // Seconds of game time since the furthest distance last grew by kProgressMetres.
  double secondsWithoutProgress() const { return now_ - lastProgressTime_; }
  bool stuck() const { return started_ && secondsWithoutProgress() >= stuckSeconds_; }

 private:
  struct Projection {
    std::size_t segment = 0;
    float along = 0.0f;     // metres from the route's start
    float distance = 0.0f;  // metres from the line
  };
  Projection Project(std::size_t segment, const glm::vec2& position) const;

  std::vector<glm::vec2> points_;  // x and z
  std::vector<float> cumulative_;  // metres from the start to each point
  double stuckSeconds_;
  std::size_t segment_ = 0;
  float furthest_ = 0.0f;
  float lastProgressDistance_ = 0.0f;
  float offRoute_ = 0.0f;
  double lastProgressTime_ = 0.0;
  double now_ = 0.0;
  bool started_ = false;
};

}  // namespace app
