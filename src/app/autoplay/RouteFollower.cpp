#include "app/autoplay/RouteFollower.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "app/autoplay/NavigationRoute.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/LineRenderer.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/PlayerDriver.h"
#include "packages/vehicle/VehicleController.h"

namespace app {

std::string RouteFollower::ReadRoute(const engine::GameObject& route, std::vector<glm::vec3>& points) {
  points.clear();
  const engine::Transform& t = route.transform();
  if (const auto* line = route.GetComponent<engine::LineRenderer>(); line != nullptr && line->positionCount() >= 2) {
    // A drawn route (the minimap's guidance line): its corners, made drivable.
    points = NavigationRoute::Waypoints(line->WorldPositions(), engine::NavMeshSurface::Current(route.world()));
  } else {
    for (int i = 0; i < t.childCount(); ++i) points.push_back(t.GetChild(i).position());
  }
  if (points.size() < 2)
    return "route '" + route.Path() + "' has " + std::to_string(points.size()) + " waypoints, at least 2 are needed";
  return {};
}

float RouteFollower::SpeedFor(float driven, float remaining, float highway) {
  return driven < kTownStart || remaining < kTownEnd ? kTownSpeed : highway;
}

std::vector<glm::vec3> RouteFollower::JoinAt(const glm::vec3& position, std::vector<glm::vec3> points) {
  const auto flat = [](const glm::vec3& p) { return glm::vec2(p.x, p.z); };
  if (points.size() < 2 || glm::distance(flat(position), flat(points.front())) <= kJoinMetres) return points;
  // The leg nearest the bus, and the bus's foot on it: the route goes on from there. Starting from
  // a waypoint behind the bus would turn it round on the road to reach it first.
  std::size_t leg = 0;
  float along = 0.0f;
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec2 a = flat(points[i]), ab = flat(points[i + 1]) - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(flat(position) - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const float d = glm::distance(flat(position), a + t * ab);
    if (d < nearest) {
      nearest = d;
      leg = i;
      along = t;
    }
  }
  points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(leg));
  points.front() = glm::mix(points[0], points[1], along);
  // At the very end of its leg the foot is the next point: at least two points are kept.
  if (along >= 1.0f && points.size() > 2) points.erase(points.begin());
  return points;
}

RouteFollower::RouteFollower(engine::GameObject& bus, std::vector<glm::vec3> points)
    : bus_(&bus), points_(JoinAt(bus.transform().position(), std::move(points))), progress_(points_) {}

std::string RouteFollower::Start() {
  vehicle_ = bus_ ? bus_->GetComponent<vehicle::VehicleController>() : nullptr;
  if (!vehicle_) return "the bus '" + (bus_ ? bus_->Path() : std::string("?")) + "' has no VehicleController";
  driver_ = bus_->GetComponent<vehicle::ComputerDriver>();
  if (!driver_) driver_ = &bus_->AddComponent<vehicle::ComputerDriver>();
  driver_->SetEnabled(true);
  player_ = bus_->GetComponent<vehicle::PlayerDriver>();
  // Both drivers fill the same controls every step: only one may hold them.
  if (player_) player_->SetEnabled(false);
  driver_->loop = false;
  driver_->laneOffset = 0.0f;  // the route's points are on the lane centre already
  driver_->ClearStop();
  driver_->SetWaypoints(points_);
  driver_->targetSpeed = SpeedFor(0.0f, progress_.length(), highway_);
  driver_->StartDriving();
  return {};
}

void RouteFollower::Update(double gameSeconds) {
  if (!bus_) return;
  progress_.Update(bus_->transform().position(), gameSeconds);
  if (driver_) driver_->targetSpeed = SpeedFor(progress_.distance(), progress_.remaining(), highway_);
}

void RouteFollower::Stop() {
  if (!bus_) return;
  // Switched off, not only stopped: a stopped computer driver still holds the brake every step.
  if (driver_) {
    driver_->StopDriving();
    driver_->SetEnabled(false);
  }
  if (player_) player_->SetEnabled(true);
}

std::string RouteFollower::Halt(engine::GameObject& bus) {
  if (bus.GetComponent<vehicle::VehicleController>() == nullptr)
    return "the bus '" + bus.Path() + "' has no VehicleController";
  auto* driver = bus.GetComponent<vehicle::ComputerDriver>();
  if (driver == nullptr) driver = &bus.AddComponent<vehicle::ComputerDriver>();
  // A computer driver that is on but not driving holds the brake every step.
  driver->SetEnabled(true);
  driver->StopDriving();
  if (auto* player = bus.GetComponent<vehicle::PlayerDriver>()) player->SetEnabled(false);
  return {};
}

float RouteFollower::speed() const { return vehicle_ ? vehicle_->speed : 0.0f; }

glm::vec3 RouteFollower::position() const { return bus_ ? bus_->transform().position() : glm::vec3(0.0f); }

bool RouteFollower::atEnd() const { return driver_ && driver_->stopped; }

}  // namespace app
