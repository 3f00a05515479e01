#pragma once
// The parts every bus model builds the same way, whatever its proportions: the window runs
// between the door openings, a lamp group, the driver's seat with its wheel, the wipers.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/meshkit/MeshModel.h"

namespace game::art {

// A stretch along the bus, z in metres (the kit's front is -z).
struct Span {
  float from;
  float to;
};

// The stretches of [from, to] not covered by `gaps`, so windows run around the door openings.
std::vector<Span> Around(float from, float to, std::vector<Span> gaps);

// One part of boxes of `size` at the points `at`, pivoting at their middle (a headlight pair,
// the brake lights, an indicator).
void AddLamp(engine::meshkit::MeshModel& model, const std::string& name, const std::vector<glm::vec3>& at,
             const glm::vec3& size, const glm::vec4& color);

// The driver's seat ("DriverSeat") standing on `floor` at (x, z), and the steering wheel
// ("SteeringWheel") half a metre ahead of it.
void AddDriverPlace(engine::meshkit::MeshModel& model, float floor, float x, float z);

// The two wipers ("WiperLeft", "WiperRight") of `length` lying at the windscreen's foot `bottom`
// on the front face `z`; the right one pivots at `rightPivotX`, the left at the middle.
void AddWiperPair(engine::meshkit::MeshModel& model, float bottom, float z, float length, float rightPivotX);

}  // namespace game::art
