#pragma once
// The ambient road traffic of a level: cars that follow the lanes the level describes, kept at a
// density around the player's vehicle. The game only tells it what to do, through the operations
// below; how the traffic keeps to them is its own. One per scene, on the object the levels name
// "TrafficHolder" (switching that object off takes every car off the roads).
//
// Cars are cheap kinematic movers: each follows its lane with a gap that grows with its speed,
// picks its way at every junction, waits at closed stop lines, gives way where lanes cross or
// merge, and keeps behind the player's vehicle. They appear and leave out of the player's view,
// within `spawnRadius` of the player's vehicle, so a big region costs what its nearest roads cost.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FindCache.h"
#include "engine/core/Ref.h"
#include "engine/platform/Random.h"
#include "packages/traffic/CarFollowing.h"
#include "packages/traffic/LaneNetwork.h"

namespace engine {
class GameObject;
class Material;
class Registry;
}  // namespace engine

namespace traffic {

class TrafficStopLine;
class TrafficVehicle;

class TrafficSystem : public engine::Component {
 public:
  // The scene's traffic, set when it wakes if empty or destroyed.
  static engine::Ref<TrafficSystem> Instance;

  int density = 20;  // cars kept on the roads around the player's vehicle

  // --- What the level sets ---
  // Prefabs of the cars (a name twice is picked twice as often) and each one's size: width,
  // height, length in metres. No prefab: bare cars, a collision box each (tests, benchmarks).
  std::vector<std::string> carPrefabs;
  std::vector<glm::vec3> carSizes;
  std::vector<glm::vec4> paints;                 // body colours, one picked per car
  std::string paintPart = "Body";                // the child whose material the paint replaces
  std::string leftLampPart = "IndicatorLeft";    // children blinking for a left turn
  std::string rightLampPart = "IndicatorRight";  // and for a right one; both for the hazards
  bool modelFacesBack = true;                    // the models' front is -z (the kit's)
  std::string playerTag = "Player";              // the player's vehicle when none was named
  std::string carTag = "Traffic";                // tag of every car, for the zones and the bus
  float spawnRadius = 260.0f;                    // metres around the player's vehicle
  float despawnRadius = 320.0f;                  // metres; farther cars leave once out of view
  float minSpawnDistance = 35.0f;                // metres; no car appears nearer
  float viewDistance = 160.0f;                   // metres the player is taken to see cars at
  float playerHalfLength = 6.3f;                 // metres, of the player's vehicle
  float playerHalfWidth = 1.4f;                  // metres
  float stuckSeconds = 20.0f;                    // a car held this long (not at a rule) leaves
  float hazardSeconds = 8.0f;                    // a car hit by the player stands this long
  float yieldSeconds = 5.0f;                     // a car giving way lets a car this near pass
  float speedSpread = 0.12f;                     // cars drive up to this share off the lane speed
  CarFollowing following;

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

  // --- Read-outs ---
  enum class Hold { None, Car, Player, StopLine, Zone, Junction, RoadEnd };
  struct Car {
    bool alive = false;
    std::uint64_t id = 0;  // counts up with every car made: a slot used again gets a new one
    engine::Ref<engine::GameObject> object;
    engine::Ref<TrafficVehicle> vehicle;
    int model = 0;
    int lane = 0, previousLane = -1;
    float s = 0.0f;       // metres along `lane` of its front bumper
    float speed = 0.0f;   // m/s
    float wanted = 0.0f;  // m/s it likes to drive on a free road, as a share of the lane's speed
    float length = 4.5f, width = 1.8f;
    std::vector<int> plan;  // the lanes it will take after this one
    int reserved = -1;      // the junction lane it has been let into
    float heldTime = 0.0f;  // seconds it has stood, not counting a stop a rule asks for
    float hazardTime = 0.0f;
    Hold hold = Hold::None;
    bool heldByRule = false;                     // standing for a closed line or zone, or behind a car that is
    bool overlapping = false;                    // sits in another car or the player's vehicle: leaves once unseen
    glm::vec3 position{0.0f}, forward{0, 0, 1};  // middle of the car on the ground, its heading
  };
  const std::vector<Car>& cars() const { return cars_; }
  int carCount() const { return alive_; }
  const LaneNetwork& network() const { return network_; }
  // Whether the player would see a car at `point`: near the player's vehicle or the camera, or
  // within the view distance and inside the main camera's view.
  bool InView(const glm::vec3& point) const;
  // Reads the lanes under this object again (a test that makes them after the system).
  void RebuildLanes();
  // Puts a car of `model` with its front `s` metres along `lane`, at `speed` m/s (below 0: the
  // speed it would drive there), if the lane has room for it there; its index, or -1.
  int SpawnCar(int lane, float s, int model = 0, float speed = -1.0f);
  // The cars that left because they stood stuck or sat in another car, so far.
  int stuckRemovals() const { return stuckRemovals_; }

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  struct Player {
    bool present = false;
    glm::vec3 position{0.0f}, forward{0, 0, 1}, velocity{0.0f};
  };
  struct Lead {
    float gap = 1e9f;    // metres bumper to bumper
    float speed = 0.0f;  // m/s
    Hold why = Hold::None;
    int car = -1;  // the car ahead, when it is one
  };

  // TrafficSystem.cpp: the player and the camera.
  void ReadPlayer(float dt);
  bool NearPlayer(const glm::vec3& point, float margin) const;
  // TrafficSystemDriving.cpp: one step of every car.
  void Drive(float dt);
  void SortLanes();
  void Extend(Car& car);
  Lead Ahead(int index, const Car& car, float reach) const;
  void StopsAhead(const Car& car, float reach, Lead& lead) const;
  float WantedSpeed(const Car& car, float reach) const;
  // Seconds `car` takes to drive `distance` metres from its speed now, at `lane`'s speed at most.
  float SecondsToDrive(const Car& car, int lane, float distance) const;
  void PlayerAhead(const Car& car, float reach, Lead& lead) const;
  bool MayEnter(int index, const Car& car, int junctionLane) const;
  bool Approaching(int lane, float seconds, int self) const;
  void Place(Car& car) const;
  glm::vec3 PathPoint(const Car& car, float s, glm::vec3* direction = nullptr) const;
  // TrafficSystemSpawning.cpp: cars in and out.
  void KeepDensity();
  bool TrySpawn();
  bool RoomAt(int lane, float s, float length) const;
  int MakeCar(int model, int lane, float s);
  engine::GameObject* TakeObject(int model);
  void Remove(int index);
  void RemoveOverlaps();

  std::vector<Zone> disabledZones_;
  engine::Ref<engine::GameObject> playerVehicle_;
  LaneNetwork network_;
  std::vector<Car> cars_;
  int alive_ = 0;
  std::vector<std::vector<int>> onLane_;                            // cars on each lane, rearmost first
  std::vector<int> occupied_;                                       // cars on (or still leaving) each lane
  std::vector<int> reservations_;                                   // cars let into each junction lane, not in it yet
  std::vector<std::vector<engine::Ref<engine::GameObject>>> pool_;  // parked objects per model
  std::vector<std::shared_ptr<engine::Material>> paintMaterials_;
  engine::FindCache<TrafficStopLine> stopLines_;
  std::vector<const TrafficStopLine*> closedLines_;
  std::vector<int> nearby_;  // samples near the player, for spawning
  glm::vec3 nearbyCentre_{1e9f};
  float nearbyRadius_ = 0.0f;
  Player player_;
  glm::vec3 lastPlayerPosition_{0.0f};
  bool hadPlayer_ = false;
  engine::Random random_;
  int stuckRemovals_ = 0;
  std::uint64_t serial_ = 0;  // car objects made
  std::uint64_t nextId_ = 1;
};

}  // namespace traffic
