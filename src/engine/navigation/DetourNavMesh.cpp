/*
 * Turns a triangle soup into a tiled Detour mesh, and writes that mesh to bytes and reads it back.
 * Build sorts the triangles into a grid of tiles, runs each tile through the Recast pipeline in
 * BuildTile and adds the resulting data to the mesh; Load adds stored tile data without running
 * Recast. Both first release the old mesh and then call InitMesh, which must succeed before a tile
 * can be added. Errors travel as text, with an empty string for success.
 */
#include "engine/navigation/DetourNavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// The polygons a tile may hold; the rest of a 32-bit polygon reference numbers the tiles.
constexpr int kPolysPerTile = 4096;
constexpr int kVertsPerPoly = 6;
// BuildTile puts this flag on walkable polygons and InitMesh makes the query filter require it, so
// the two must agree.
constexpr unsigned short kDrivable = 1;

// One deleter for five Recast types: the overload for the pointer type picks the matching free
// function, so early returns in BuildTile release whatever has been allocated.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldFree>;

struct TileInput {
  std::vector<float> verts;  // the whole mesh, x y z
  std::vector<int> tris;     // the triangles touching this tile
};

// One tile's Detour data (owned by the caller, freed with dtFree), or null when the tile has no
// drivable surface.
unsigned char* BuildTile(rcContext& ctx, const std::vector<float>& verts, const std::vector<int>& tris, int tx, int tz,
                         const float origin[3], const NavMeshBuildSettings& s, int& dataSize) {
  dataSize = 0;
  if (tris.empty()) return nullptr;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants these in whole cells, rounded to the cautious side: clearance and radius up,
  // climb down. With 0.2 high cells, a height of 1.5 is 7.5 and becomes 8 cells, while a climb of
  // 0.5 is 2.5 and becomes 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // A length in world units turned into cells: 48 cells at a cell size of 0.5.
  cfg.maxEdgeLen = static_cast<int>(24.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Both areas count cells: isolated regions below 64 are dropped, and regions below 400 are
  // merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.tileSize = s.tileCells;
  // Extra cells around the tile let erosion and region building see the neighbouring ground;
  // without them each tile would be eroded along its own edges and the seams would not join. Build
  // computes the same margin when it hands out triangles, so the two formulas must change
  // together.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch * 1.0f;
  const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
  // The bounds are the tile's grid cell grown by the border. With 100 cells of 0.5 and a border of
  // 5, tile 1 runs from 47.5 to 102.5 past the origin, which is the 110 cells of cfg.width.
  cfg.bmin[0] = origin[0] + static_cast<float>(tx) * tileWidth - static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[1] = origin[1];
  cfg.bmin[2] = origin[2] + static_cast<float>(tz) * tileWidth - static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmax[0] = origin[0] + static_cast<float>(tx + 1) * tileWidth + static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmax[2] = origin[2] + static_cast<float>(tz + 1) * tileWidth + static_cast<float>(cfg.borderSize) * cfg.cs;
  // The top comes from the whole mesh, not just this tile's triangles, so the tiles share one
  // vertical range.
  float ymax = origin[1];
  for (size_t i = 1; i < verts.size(); i += 3) ymax = std::max(ymax, verts[i]);
  cfg.bmax[1] = ymax + s.agentHeight + 1.0f;

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return nullptr;
  const int triCount = static_cast<int>(tris.size() / 3);
  std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
  // Triangles steeper than the slope limit keep area 0. They are still rasterized, so they block
  // the space they fill without being walkable.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                          triCount, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(), triCount,
                            *solid, cfg.walkableClimb))
    return nullptr;
  // These filters work on the solid spans, so they run before the compact field is built. The
  // first lets low obstacles within the climb height, such as kerbs, be stepped on; the others
  // then remove ledges and places without enough headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
  // The compact field holds all that the later steps use, so the larger solid one can go early.
  solid.reset();
  if (chf->spanCount == 0) return nullptr;
  // Pulls the walkable area back from its edges by the agent's radius, so that queries can treat
  // the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
  // Monotone regions: fast, and long thin road ribbons do not need watershed's round regions.
  if (!rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
  RecastPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return nullptr;
  if (cset->nconts == 0) return nullptr;
  RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
  RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return nullptr;
  if (pmesh->npolys == 0) return nullptr;
  // Recast leaves polygon flags at zero, and a polygon without an included flag is rejected by the
  // query filter.
  for (int i = 0; i < pmesh->npolys; ++i)
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kDrivable;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes the agent's size in world units here, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  params.tileX = tx;
  // Detour's second tile coordinate runs along world z.
  params.tileY = tz;
  // The polygon mesh's bounds no longer include the border, so they match the tile's cell in the
  // grid; cfg.bmin and cfg.bmax would not.
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return nullptr;
  return data;
}

}  // namespace

DetourNavMesh::~DetourNavMesh() { Free(); }

// The query refers to the mesh, so it goes first. Resetting the pointers and counts lets Build and
// Load start again on the same object, and makes a second call harmless.
void DetourNavMesh::Free() {
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
  query = nullptr;
  mesh = nullptr;
  polygons = 0;
  tiles = 0;
}

// Allocates the mesh and then the query, which is bound to the mesh at init. What was allocated
// before a failure stays in the members until Free.
std::string DetourNavMesh::InitMesh(const float origin[3], float tileWidth, int tileCount, int polysPerTile) {
  mesh = dtAllocNavMesh();
  dtNavMeshParams params{};
  rcVcopy(params.orig, origin);
  params.tileWidth = tileWidth;
  params.tileHeight = tileWidth;
  params.maxTiles = std::max(1, tileCount);
  params.maxPolys = polysPerTile;
  if (mesh == nullptr || dtStatusFailed(mesh->init(&params))) return "the navigation mesh could not be set up";
  query = dtAllocNavMeshQuery();
  // The second argument caps the search nodes; a search that runs out of them ends with a partial
  // path.
  if (query == nullptr || dtStatusFailed(query->init(mesh, 4096))) return "the navigation query could not be set up";
  filter.setIncludeFlags(kDrivable);
  filter.setExcludeFlags(0);
  return {};
}

std::string DetourNavMesh::Build(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                                 const NavMeshBuildSettings& s) {
  Free();
  // The bounds below start from the first vertex, so an empty list has to stop here.
  if (vertices.empty() || indices.size() < 3) return "no triangles to build a navigation mesh from";
  std::vector<float> verts;
  verts.reserve(vertices.size() * 3);
  glm::vec3 lo(vertices.front());
  glm::vec3 hi(vertices.front());
  for (const glm::vec3& v : vertices) {
    verts.insert(verts.end(), {v.x, v.y, v.z});
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const float tileWidth = static_cast<float>(s.tileCells) * s.cellSize;
  // The extra tile gives a vertex on the far edge a cell of its own: an extent of 100 with tiles
  // of 50 makes 3 tiles, and floor(100 / 50) = 2 is a valid index. It also gives a zero extent one
  // tile.
  const int tilesX = static_cast<int>(std::ceil((hi.x - lo.x) / tileWidth)) + 1;
  const int tilesZ = static_cast<int>(std::ceil((hi.z - lo.z) / tileWidth)) + 1;
  const float origin[3] = {lo.x, lo.y - 1.0f, lo.z};

  // Each triangle goes to every tile its bounds touch, border included.
  const float border = (std::ceil(s.agentRadius / s.cellSize) + 3.0f) * s.cellSize;
  std::vector<std::vector<int>> tileTris(static_cast<size_t>(tilesX * tilesZ));
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    glm::vec3 a = vertices[indices[t]];
    glm::vec3 tmin = a, tmax = a;
    for (int k = 1; k < 3; ++k) {
      tmin = glm::min(tmin, vertices[indices[t + static_cast<size_t>(k)]]);
      tmax = glm::max(tmax, vertices[indices[t + static_cast<size_t>(k)]]);
    }
    // With tiles of 50 and a border of 2.5, a triangle from x = 48 to 49 covers floor(45.5 / 50) =
    // 0 to floor(51.5 / 50) = 1, so tile 1 gets it too, for its border. The clamps keep the
    // indices inside the grid.
    const int x0 = std::max(0, static_cast<int>(std::floor((tmin.x - border - lo.x) / tileWidth)));
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((tmax.x + border - lo.x) / tileWidth)));
    const int z0 = std::max(0, static_cast<int>(std::floor((tmin.z - border - lo.z) / tileWidth)));
    const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((tmax.z + border - lo.z) / tileWidth)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        for (int k = 0; k < 3; ++k)
          tileTris[static_cast<size_t>(z * tilesX + x)].push_back(
              static_cast<int>(indices[t + static_cast<size_t>(k)]));
  }
  // Room for the tiles that hold a road only: far-apart road networks (the career and the
  // countryside of one scene) leave most of the grid between them empty, and a slot for every
  // cell of it would not fit Detour's tile references.
  int occupied = 0;
  // An upper limit on the tiles added, as a tile with triangles may still yield no surface.
  for (const std::vector<int>& tris : tileTris) occupied += tris.empty() ? 0 : 1;
  if (std::string error = InitMesh(origin, tileWidth, occupied, kPolysPerTile); !error.empty()) return error;
  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  for (int z = 0; z < tilesZ; ++z)
    for (int x = 0; x < tilesX; ++x) {
      int size = 0;
      unsigned char* data = BuildTile(ctx, verts, tileTris[static_cast<size_t>(z * tilesX + x)], x, z, origin, s, size);
      if (data == nullptr) continue;
      // With this flag the mesh owns the data once addTile succeeds; after a failure it is still
      // ours to free. A rejected tile is left out and the build goes on, whereas Load stops.
      if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        continue;
      }
      ++tiles;
      polygons += reinterpret_cast<const dtMeshHeader*>(data)->polyCount;
    }
  // The empty mesh stays allocated, but NavMesh::valid() also checks the polygon count and so
  // reports false.
  if (polygons == 0) return "the triangles hold no drivable surface";
  return {};
}

// Layout: the mesh parameters, then per tile its size and its Detour data.
std::vector<std::uint8_t> DetourNavMesh::Serialize() const {
  std::vector<std::uint8_t> bytes;
  if (mesh == nullptr) return bytes;
  // Copies raw memory, so integers and Detour structures keep this machine's layout and byte
  // order, which Load relies on.
  auto put = [&bytes](const void* p, size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  };
  const dtNavMeshParams* params = mesh->getParams();
  put(params, sizeof *params);
  // Detour's public getTile is the const one, so the call goes through a const pointer.
  const dtNavMesh* constMesh = mesh;
  for (int i = 0; i < constMesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = constMesh->getTile(i);
    // Slots that never received a tile have no header.
    if (tile == nullptr || tile->header == nullptr || tile->dataSize == 0) continue;
    const std::int32_t size = tile->dataSize;
    put(&size, sizeof size);
    put(tile->data, static_cast<size_t>(size));
  }
  return bytes;
}

std::string DetourNavMesh::Load(const std::vector<std::uint8_t>& bytes) {
  Free();
  dtNavMeshParams params{};
  if (bytes.size() < sizeof params) return "navigation data too short";
  // Copied out rather than cast, because the bytes carry no alignment guarantee; the tile sizes
  // below are read the same way.
  std::memcpy(&params, bytes.data(), sizeof params);
  if (std::string error = InitMesh(params.orig, params.tileWidth, params.maxTiles, params.maxPolys); !error.empty())
    return error;
  size_t at = sizeof params;
  // Stops when fewer than four bytes remain, which is the normal end after the last tile.
  while (at + sizeof(std::int32_t) <= bytes.size()) {
    std::int32_t size = 0;
    std::memcpy(&size, bytes.data() + at, sizeof size);
    at += sizeof size;
    if (size <= 0 || at + static_cast<size_t>(size) > bytes.size()) return "navigation data cut short";
    // The mesh will release this block with dtFree, so it must come from Detour's allocator and
    // not from new.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
    std::memcpy(data, bytes.data() + at, static_cast<size_t>(size));
    at += static_cast<size_t>(size);
    if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      return "navigation tile rejected";
    }
    ++tiles;
    polygons += reinterpret_cast<const dtMeshHeader*>(data)->polyCount;
  }
  return {};
}

}  // namespace engine
