#pragma once
// A closed racing circuit built in code, for the computer driver's tests and the race benchmark:
// a flat slab, a stadium-shaped loop of waypoints (two straights joined by half circles), and city
// buses built the way the PlayerBus prefab builds them (13 t, four raycast wheels, front steering,
// rear drive), every one the same.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/VehicleController.h"

namespace race_circuit {

struct Circuit {
  std::vector<glm::vec3> centre;  // the centre line, closed from the last point to the first
  float halfWidth = 7.0f;         // metres from the centre line to the road's edge
  float length = 0.0f;            // metres round
};

// Straights of `straight` metres along +z (the first from the origin), turning right through half
// circles of `radius` metres; a waypoint every `spacing` metres or so.
Circuit Stadium(float straight, float radius, float spacing = 10.0f, float halfWidth = 7.0f);

// A slab under the whole circuit, and the slab's top at y = 0.
void AddGround(engine::World& world, const Circuit& circuit);

// A bus standing at `at` facing `yawDegrees` (0: +z, 90: +x), engine running.
vehicle::VehicleController& AddBus(engine::World& world, const std::string& name, const glm::vec3& at,
                                   float yawDegrees);

// The point `metres` along the centre line from its first point, and the way it runs there.
glm::vec3 PointAt(const Circuit& circuit, float metres, glm::vec3* way = nullptr);

// A racing driver for `bus` round the circuit: all racing parts on, passing the tags given.
vehicle::ComputerDriver& AddRacer(vehicle::VehicleController& bus, const Circuit& circuit, float targetSpeed,
                                  float laneOffset, std::vector<std::string> overtake = {"Racer", "Player"});

// The first waypoint ahead of `metres` along the centre line, for a driver starting there.
int WaypointAfter(const Circuit& circuit, float metres);

}  // namespace race_circuit
