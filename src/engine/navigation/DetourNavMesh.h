/*
 * Declares the owner of one Detour mesh and its query, filled by Build or by Load, each replacing
 * the earlier contents.
 */
#pragma once
// Private to the engine: the Detour mesh and query behind NavMesh, and the tiled Recast build.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine {

class DetourNavMesh {
 public:
  DetourNavMesh() = default;
  ~DetourNavMesh();
  // The raw pointers below are freed by the destructor, so a copy would free them twice.
  DetourNavMesh(const DetourNavMesh&) = delete;
  DetourNavMesh& operator=(const DetourNavMesh&) = delete;

  std::string Build(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                    const NavMeshBuildSettings& settings);
  std::vector<std::uint8_t> Serialize() const;
  std::string Load(const std::vector<std::uint8_t>& bytes);

  // Null until Build or Load sets them up; NavMesh reads these members directly.
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  int polygons = 0;
  int tiles = 0;

 private:
  std::string InitMesh(const float origin[3], float tileWidth, int tileCount, int polysPerTile);
  void Free();
};

}  // namespace engine
