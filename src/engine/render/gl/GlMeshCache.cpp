/*
 * Uploads meshes into GPU buffers on first use and draws them instanced. Get finds the entry for a
 * mesh, uploads it again when Matches sees a different owner or changed arrays, and stamps it with
 * the frame number that Sweep later uses to drop idle entries. To draw, a caller binds the
 * returned vertex array, calls PointAtInstances with the instance buffer bound, then
 * DrawInstances. Releasing makes GL calls, so Sweep and the destructor need a current context just
 * as uploads do.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <limits>

namespace engine::gl {

namespace {
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4
constexpr GLsizei kStride = kFloatsPerVertex * sizeof(float);

const void* Offset(int floats) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats * sizeof(float)));
}
}  // namespace

void DrawInstances(const GlMesh& mesh, int count) {
  if (mesh.sequential)
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.indexCount, count);
  else
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, count);
}

void PointAtInstances(std::size_t offset) {
  constexpr auto stride = static_cast<GLsizei>(sizeof(GlInstance));
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kInstanceModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + c * 4 * sizeof(float)));
  // The normal matrix follows the 16 model floats, so its columns start 64, 76 and 88 bytes into
  // each 100-byte instance.
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(kInstanceNormalAttribute + c, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + (16 + c * 3) * sizeof(float)));
}

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : entries_) Release(entry);
}

bool GlMeshCache::Matches(const Entry& entry, const std::shared_ptr<Mesh>& mesh) {
  // Same owner (not merely the same address), and the arrays the upload came from are unchanged.
  const bool sameOwner = !entry.owner.owner_before(mesh) && !mesh.owner_before(entry.owner) && !entry.owner.expired();
  // Compares array addresses and lengths, not contents: positions edited in place, or a change to
  // normals, uvs or colours alone, keep the present upload.
  return sameOwner && entry.positionData == mesh->positions.data() && entry.positionCount == mesh->positions.size() &&
         entry.indexData == mesh->indices.data() && entry.indexCount == mesh->indices.size();
}

const GlMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh, std::uint64_t frame) {
  if (!mesh) return nullptr;
  // A new mesh gets an empty entry here, which has no owner, fails Matches and so leads to the
  // upload below. The pointer returned from it stays valid until Sweep erases the entry.
  Entry& entry = entries_[mesh.get()];
  if (!Matches(entry, mesh)) {
    Release(entry);
    entry.owner = mesh;
    Upload(entry, *mesh);
  }
  entry.lastUsed = frame;
  return entry.drawable ? &entry.gpu : nullptr;
}

void GlMeshCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With keepFrames 60, an entry last used at frame 100 survives the sweep of frame 160 and goes
    // at 161.
    if (it->second.owner.expired() || it->second.lastUsed + keepFrames < frame) {
      Release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::Release(Entry& entry) {
  if (entry.gpu.vertexArray != 0) glDeleteVertexArrays(1, &entry.gpu.vertexArray);
  if (entry.gpu.vertexBuffer != 0) glDeleteBuffers(1, &entry.gpu.vertexBuffer);
  if (entry.gpu.indexBuffer != 0) glDeleteBuffers(1, &entry.gpu.indexBuffer);
  // Zeroed names make a second Release harmless and keep an upload that returns early from leaving
  // deleted names behind.
  entry.gpu = GlMesh{};
  entry.drawable = false;
}

void GlMeshCache::Upload(Entry& entry, const Mesh& mesh) {
  // Recorded before the early returns below, so a mesh that cannot be drawn is remembered as such
  // and not examined again each frame until its arrays change.
  entry.positionData = mesh.positions.data();
  entry.positionCount = mesh.positions.size();
  entry.indexData = mesh.indices.data();
  entry.indexCount = mesh.indices.size();
  const size_t vertices = mesh.positions.size();
  const size_t triangles = mesh.indices.size() / 3;
  if (vertices == 0 || triangles == 0) return;
  const bool indicesInRange =
      std::all_of(mesh.indices.begin(), mesh.indices.end(), [&](std::uint32_t i) { return i < vertices; });
  if (!indicesInRange) return;

  // Normals the mesh lacks come from its faces, so a mesh without them still reads under light.
  const bool hasNormals = mesh.normals.size() == vertices;
  if (!hasNormals) {
    normalScratch_.assign(vertices, glm::vec3(0.0f));
    for (size_t t = 0; t < triangles; ++t) {
      const std::uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], c = mesh.indices[t * 3 + 2];
      // The cross product is left unnormalised: its length is twice the triangle's area, so larger
      // faces weigh more in a shared vertex's normal.
      const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
      normalScratch_[a] += face;
      normalScratch_[b] += face;
      normalScratch_[c] += face;
    }
  }
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  vertexScratch_.resize(vertices * kFloatsPerVertex);
  for (size_t i = 0; i < vertices; ++i) {
    float* v = vertexScratch_.data() + i * kFloatsPerVertex;
    const glm::vec3& p = mesh.positions[i];
    low = glm::min(low, p);
    high = glm::max(high, p);
    glm::vec3 n = hasNormals ? mesh.normals[i] : normalScratch_[i];
    const float length = glm::length(n);
    n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    const glm::vec4 color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
    const float packed[kFloatsPerVertex] = {p.x,  p.y,  p.z,     n.x,     n.y,     n.z,
                                            uv.x, uv.y, color.r, color.g, color.b, color.a};
    std::copy(packed, packed + kFloatsPerVertex, v);
  }
  GlMesh& gpu = entry.gpu;
  gpu.centre = (low + high) * 0.5f;
  // Half the box diagonal reaches its corners: a 2 x 2 x 1 box gives radius 1.5.
  gpu.radius = glm::length(high - low) * 0.5f;
  gpu.minY = low.y;
  gpu.maxY = high.y;
  gpu.indexCount = static_cast<GLsizei>(triangles * 3);

  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float)), vertexScratch_.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, Offset(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, Offset(3));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, Offset(6));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, kStride, Offset(8));
  // Attributes 4 to 10 advance once per instance. Their pointers are not set here;
  // PointAtInstances must supply them before a draw.
  for (GLuint a = kInstanceModelAttribute; a < kInstanceNormalAttribute + 3; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  gpu.sequential = true;
  // Stops at the first index that differs from its position: 0, 1, 2, 3, 4, 5 is sequential, 0, 1,
  // 2, 0, 2, 3 is not.
  for (size_t i = 0; i < static_cast<size_t>(gpu.indexCount) && gpu.sequential; ++i)
    gpu.sequential = mesh.indices[i] == i;
  // This binding is stored in the bound vertex array, which is how DrawInstances finds its
  // indices, so it must come before the unbind below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  // Small meshes (nearly all of them) take half the index memory as 16-bit indices.
  if (vertices <= 0xFFFF) {
    // At most 65535 vertices means the highest index is 65534, which fits 16 bits.
    shortIndexScratch_.assign(mesh.indices.begin(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(gpu.indexCount));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndexScratch_.size() * sizeof(std::uint16_t)),
                 shortIndexScratch_.data(), GL_STATIC_DRAW);
    gpu.indexType = GL_UNSIGNED_SHORT;
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.indexCount * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexType = GL_UNSIGNED_INT;
  }
  glBindVertexArray(0);
  entry.drawable = true;
}

}  // namespace engine::gl
