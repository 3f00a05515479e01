/*
 * Flattens the waypoints to x and z with running distances, then on each Update projects the
 * vehicle onto a small window of segments around the last match and keeps the nearest. That match
 * centres the next window, and its distance along the route can only raise the furthest distance,
 * which in turn drives the stuck timer.
 */
#include "app/autoplay/RouteProgress.h"

#include <algorithm>
#include <limits>

namespace app {

RouteProgress::RouteProgress(std::vector<glm::vec3> points, double stuckSeconds) : stuckSeconds_(stuckSeconds) {
  float total = 0.0f;
  for (const glm::vec3& p : points) {
    const glm::vec2 flat{p.x, p.z};
    if (!points_.empty()) total += glm::distance(points_.back(), flat);
    points_.push_back(flat);
    cumulative_.push_back(total);
  }
}

RouteProgress::Projection RouteProgress::Project(std::size_t segment, const glm::vec2& position) const {
  const glm::vec2 a = points_[segment];
  const glm::vec2 b = points_[segment + 1];
  const glm::vec2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // Two equal waypoints give a zero length, so t stays 0 instead of dividing by zero.
  const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(position - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  Projection p;
  p.segment = segment;
  p.along = cumulative_[segment] + t * (cumulative_[segment + 1] - cumulative_[segment]);
  p.distance = glm::distance(position, a + t * ab);
  return p;
}

void RouteProgress::Update(const glm::vec3& position, double gameSeconds) {
  now_ = gameSeconds;
  if (!started_) {
    started_ = true;
    lastProgressTime_ = gameSeconds;
  }
  // With fewer points, size() - 2 below would wrap around or name a missing segment.
  if (points_.size() < 2) return;
  const glm::vec2 flat{position.x, position.z};
  // A step back is allowed for a vehicle that overshot a point and reversed.
  const std::size_t first = segment_ > 0 ? segment_ - 1 : 0;
  const std::size_t last = std::min(segment_ + kSearchAhead, points_.size() - 2);
  Projection best;
  best.distance = std::numeric_limits<float>::max();
  for (std::size_t s = first; s <= last; ++s) {
    const Projection p = Project(s, flat);
    if (p.distance < best.distance) best = p;
  }
  segment_ = best.segment;
  offRoute_ = best.distance;
  furthest_ = std::max(furthest_, best.along);
  // Growth is measured from the last counted distance, so a crawl of 0.5 m per update counts on
  // the fourth. At the route's end every update counts, so waiting there never looks stuck.
  if (furthest_ >= lastProgressDistance_ + kProgressMetres || furthest_ >= length()) {
    lastProgressDistance_ = furthest_;
    lastProgressTime_ = gameSeconds;
  }
}

}  // namespace app
