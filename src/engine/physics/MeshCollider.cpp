/*
 * Holds the triangles of a mesh collider and describes them to the physics world by pointer and
 * version number.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "collision";
  mesh->positions = std::move(positions);
  mesh->indices = std::move(indices);
  SetMesh(std::move(mesh));
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh = std::move(mesh);
  // The pointer alone cannot show every change: a mesh edited in place keeps its address, and a
  // new one may land on a freed address.
  ++version_;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.convex = convex;
  // Not an owning pointer: it is valid only while the mesh is kept alive, here by sharedMesh.
  s.mesh = sharedMesh.get();
  s.meshVersion = version_;
  return s;
}

void MeshCollider::Register(Registry& registry) {
  auto type = registry.Add<MeshCollider>("MeshCollider");
  Fields(type);
  type.Field("convex", &MeshCollider::convex).Field("sharedMesh", &MeshCollider::sharedMesh);
}

}  // namespace engine
