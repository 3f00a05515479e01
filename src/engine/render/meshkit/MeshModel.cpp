/*
 * Stores parts relative to their pivots and converts back to model space for bounds. AddPart
 * subtracts the pivot and ModelBounds adds it again, so the two must change together.
 */
#include "engine/render/meshkit/MeshModel.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::meshkit {

// The first match wins. The pointer goes into `parts`, so adding a part may invalidate it.
const MeshPart* MeshModel::Find(std::string_view partName) const {
  for (const MeshPart& part : parts)
    if (part.name == partName) return &part;
  return nullptr;
}

Bounds MeshModel::ModelBounds(std::string_view partName) const {
  bool first = true;
  Bounds out;
  for (const MeshPart& part : parts) {
    if (!partName.empty() && part.name != partName) continue;
    // An empty mesh has a zero box, which would wrongly pull the result towards its pivot.
    if (part.mesh.positions.empty()) continue;
    Bounds b = MeshBounds(part.mesh);
    // A part spanning x -0.5 to 0.5 with its pivot at x = 2 covers 1.5 to 2.5 in the model.
    b.min += part.pivot;
    b.max += part.pivot;
    if (first) {
      out = b;
      first = false;
    } else {
      out.min = glm::min(out.min, b.min);
      out.max = glm::max(out.max, b.max);
    }
  }
  return out;
}

void MeshModel::AddPart(const std::string& partName, MeshBuilder& builder, const glm::vec3& pivot) {
  // Build empties the caller's builder, leaving it ready for the next part.
  Mesh modelSpace = builder.Build();
  MeshBuilder local;
  local.Append(modelSpace, glm::translate(glm::mat4(1.0f), -pivot));
  // The mesh name takes the model's name as it is now, so set that before adding parts.
  parts.push_back({partName, local.Build(name + "/" + partName), pivot});
}

}  // namespace engine::meshkit
