#pragma once
// The ambient road traffic of a level: cars that follow the lanes the level describes, kept at a
// density around the player's vehicle. The game only tells it what to do, through the operations
// below; how the traffic keeps to them is its own. One per scene, on the object the levels name
// "TrafficHolder" (switching that object off takes every car off the roads).

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace traffic {

class TrafficSystem : public engine::Component {
 public:
  // The scene's traffic, set when it wakes if empty or destroyed.
  static engine::Ref<TrafficSystem> Instance;

  int density = 20;  // cars kept on the roads around the player's vehicle

  // Keeps `vehicles` cars around the player from now on (0 empties the roads as cars leave view).
  void SetDensity(int vehicles);
  // Takes away at once every car within `radius` metres of `centre`.
  void ClearTrafficWithin(glm::vec3 centre, float radius);
  // No car enters the lanes within `radius` metres of `centre`; cars already there stop.
  void DisableWaypointsWithin(glm::vec3 centre, float radius);
  // Undoes every DisableWaypointsWithin.
  void EnableAllWaypoints();
  // The player now drives `vehicle`: cars keep their distance from it and spawn around it.
  void PlayerVehicleChanged(engine::GameObject* vehicle);

  // What the operations above have set, for the cars and for tests.
  struct Zone {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
  };
  const std::vector<Zone>& disabledZones() const { return disabledZones_; }
  bool IsDisabledAt(glm::vec3 point) const;
  engine::GameObject* playerVehicle() const { return playerVehicle_.Get(); }

  void Awake() override;

  static void Register(engine::Registry& registry);

 private:
  std::vector<Zone> disabledZones_;
  engine::Ref<engine::GameObject> playerVehicle_;
};

}  // namespace traffic
