/*
 * Builds the fittings that buses share and finds the stretches left for windows between doors. The
 * three Add functions gather primitives in local builders and hand each to AddPart with a pivot,
 * while Around only computes spans and touches no model.
 */
#include "game/art/BusParts.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "game/art/Palette.h"

namespace game::art {

using namespace engine::meshkit;

// Sweeps the gaps by start, with `at` marking how far the stretch is dealt with. From 0 to 10 with
// gaps 2-4 and 3-5 it returns 0-2 and 5-10.
std::vector<Span> Around(float from, float to, std::vector<Span> gaps) {
  std::sort(gaps.begin(), gaps.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<Span> out;
  float at = from;
  for (const Span& g : gaps) {
    if (g.from > at) out.push_back({at, g.from});
    // The maximum keeps a gap nested inside an earlier one from pulling `at` back.
    at = std::max(at, g.to);
  }
  if (to > at) out.push_back({at, to});
  return out;
}

void AddLamp(MeshModel& model, const std::string& name, const std::vector<glm::vec3>& at, const glm::vec3& size,
             const glm::vec4& color) {
  MeshBuilder b;
  glm::vec3 centre{0.0f};
  for (const glm::vec3& p : at) {
    b.Append(Box(size), At(p), color);
    centre += p;
  }
  // The mean divides by the number of points, so `at` must not be empty.
  model.AddPart(name, b, centre / static_cast<float>(at.size()));
}

void AddDriverPlace(MeshModel& model, float floor, float x, float z) {
  MeshBuilder driver;
  driver.Append(BevelledBox({0.5f, 0.12f, 0.5f}, 0.03f), At({x, floor + 0.5f, z}), palette::kTrim);
  driver.Append(BevelledBox({0.5f, 0.7f, 0.1f}, 0.03f), At({x, floor + 0.9f, z + 0.25f}), palette::kTrim);
  model.AddPart("DriverSeat", driver, {x, floor, z});

  MeshBuilder steering;
  const glm::vec3 hub{x, floor + 1.0f, z - 0.5f};
  steering.Append(Cylinder(0.24f, 0.04f, 12), AtTurned(hub, glm::radians(-55.0f), {1, 0, 0}), palette::kTrim);
  model.AddPart("SteeringWheel", steering, hub);
}

void AddWiperPair(MeshModel& model, float bottom, float z, float length, float rightPivotX) {
  for (const auto& [name, pivotX] : {std::pair{"WiperLeft", 0.12f}, std::pair{"WiperRight", rightPivotX}}) {
    MeshBuilder b;
    const glm::vec3 pivot{pivotX, bottom + 0.08f, z};
    // Shifting by half the length puts the blade's left end on the pivot, so both blades reach
    // toward +x.
    b.Append(Box({length, 0.035f, 0.03f}), At(pivot + glm::vec3(length * 0.5f, 0.0f, 0.0f)), palette::kTrim);
    b.Append(Cylinder(0.04f, 0.04f, 8), AtTurned(pivot, glm::half_pi<float>(), {1, 0, 0}), palette::kTrim);
    model.AddPart(name, b, pivot);
  }
}

}  // namespace game::art
