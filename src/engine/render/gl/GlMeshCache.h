#pragma once
// Meshes on the GPU: each engine Mesh is uploaded once into a vertex array (positions, normals,
// uvs, colours) with its index buffer and reused while it is drawn. Entries are keyed by the
// mesh's address but remember the mesh through a weak pointer, so a mesh that was freed and
// replaced by another at the same address is uploaded afresh, never drawn from stale buffers.
// Entries not drawn for a while are released.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine::gl {

// Vertex attributes: 0 position, 1 normal, 2 uv, 3 colour from the mesh; the scene draws
// instanced, each object's matrices coming per instance from a buffer of GlInstance.
inline constexpr GLuint kInstanceModelAttribute = 4;   // four vec4 columns
inline constexpr GLuint kInstanceNormalAttribute = 8;  // three vec3 columns

struct GlInstance {
  float model[16];  // local to world, column major
  float normal[9];  // inverse transpose of its 3x3 part, column major
};

// Points a mesh's vertex array (bound) at the instances starting at byte `offset` of the bound
// array buffer.
void PointAtInstances(std::size_t offset);

struct GlMesh;
// Draws `count` instances of `mesh`, whose vertex array is bound.
void DrawInstances(const GlMesh& mesh, int count);

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_INT;
  // Flat-shaded meshes list every vertex once, in order: they draw without indices, which the
  // software rasteriser runs through a much quicker path.
  bool sequential = false;
  glm::vec3 centre{0.0f};  // of the bounding sphere, mesh space (metres)
  float radius = 0.0f;
  float minY = 0.0f;  // the lowest and highest local y, for effects that run up the object
  float maxY = 0.0f;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  // The uploaded form of `mesh` for frame `frame`, uploading it if new or rebuilt; nullptr for a
  // mesh with nothing to draw (no triangles, or indices past its vertices).
  const GlMesh* Get(const std::shared_ptr<Mesh>& mesh, std::uint64_t frame);
  // Releases what was not drawn during the last `keepFrames` frames, and meshes that are gone.
  void Sweep(std::uint64_t frame, std::uint64_t keepFrames);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Mesh> owner;
    GlMesh gpu;
    bool drawable = false;
    // What the upload was made from: a mesh whose arrays were rebuilt is uploaded again.
    const void* positionData = nullptr;
    size_t positionCount = 0;
    const void* indexData = nullptr;
    size_t indexCount = 0;
    std::uint64_t lastUsed = 0;
  };

  static bool Matches(const Entry& entry, const std::shared_ptr<Mesh>& mesh);
  void Upload(Entry& entry, const Mesh& mesh);
  static void Release(Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
  std::vector<float> vertexScratch_;  // reused between uploads
  std::vector<glm::vec3> normalScratch_;
  std::vector<std::uint16_t> shortIndexScratch_;
};

}  // namespace engine::gl
