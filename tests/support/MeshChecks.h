#pragma once
// Checks of generated meshes shared by the engine's mesh-kit tests and the game's art tests:
// faces that point outward, closed volumes, well-formed vertex lists.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace testing_support {

struct Face {
  glm::vec3 a, b, c;
  glm::vec3 Cross() const { return glm::cross(b - a, c - a); }
};

inline std::vector<Face> Faces(const engine::Mesh& mesh) {
  std::vector<Face> out;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    out.push_back(
        {mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]], mesh.positions[mesh.indices[i + 2]]});
  return out;
}

// Positive for a closed mesh whose faces point outward; equal to its volume in cubic metres.
inline float SignedVolume(const engine::Mesh& mesh) {
  float volume = 0.0f;
  for (const Face& f : Faces(mesh)) volume += glm::dot(f.a, glm::cross(f.b, f.c)) / 6.0f;
  return volume;
}

inline void ExpectWellFormed(const engine::Mesh& mesh) {
  SCOPED_TRACE(mesh.name);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  const std::size_t n = mesh.positions.size();
  ASSERT_EQ(mesh.normals.size(), n);
  ASSERT_EQ(mesh.uvs.size(), n);
  ASSERT_EQ(mesh.colors.size(), n);
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, n);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Face f{mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                 mesh.positions[mesh.indices[i + 2]]};
    const float doubleArea = glm::length(f.Cross());
    ASSERT_GT(doubleArea, 1e-6f) << "degenerate triangle at index " << i;
    const glm::vec3 faceNormal = f.Cross() / doubleArea;
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec3& normal = mesh.normals[mesh.indices[i + k]];
      ASSERT_NEAR(glm::length(normal), 1.0f, 1e-3f);
      // Flat shading: each corner carries the face's own normal, agreeing with the winding.
      ASSERT_GT(glm::dot(normal, faceNormal), 0.999f) << "triangle at index " << i;
    }
  }
}

}  // namespace testing_support
