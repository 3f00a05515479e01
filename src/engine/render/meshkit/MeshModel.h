#pragma once
// A model made of separately movable parts: a bus's doors swing about their hinges, its wheels
// spin about their axles, a person's arms swing from the shoulders. Each part's mesh is in the
// part's own space, whose origin is the pivot; `pivot` places that origin in the model (metres),
// so a game object hierarchy puts a child at the pivot and rotates it there.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/render/meshkit/MeshBuilder.h"

namespace engine::meshkit {

struct MeshPart {
  std::string name;  // "FrontDoor", "WheelFrontLeft", ...
  Mesh mesh;         // in the part's space: model position minus pivot
  glm::vec3 pivot{0.0f};
};

struct MeshModel {
  std::string name;  // "CityBus", ...
  std::vector<MeshPart> parts;

  // The part called `partName`, or nullptr.
  const MeshPart* Find(std::string_view partName) const;
  // The box around a part in model space, or around the whole model for an empty name.
  Bounds ModelBounds(std::string_view partName = {}) const;
  // Takes what `builder` holds (built in model space) as a part pivoting at `pivot`.
  void AddPart(const std::string& partName, MeshBuilder& builder, const glm::vec3& pivot);
};

}  // namespace engine::meshkit
