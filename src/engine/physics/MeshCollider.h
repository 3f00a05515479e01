#pragma once
// A collider made of triangles: road ribbons, kerbs, buildings. Static unless `convex`: a
// non-convex mesh under a rigidbody is simulated as its convex hull (Bullet cannot move a
// triangle soup), and the world says so in the log.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/physics/Collider.h"

namespace engine {

class Registry;

class MeshCollider : public Collider {
 public:
  bool convex = false;
  std::shared_ptr<Mesh> sharedMesh;  // triangles in local metres; set in a scene file or by SetMesh

  // Triangles given in code: three indices into `positions` per triangle.
  void SetMesh(std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices);
  // Uses a mesh asset (or a mesh built in code). Call again after editing the mesh in place.
  void SetMesh(std::shared_ptr<Mesh> mesh);

  ColliderShape shape() const override;

  static void Register(Registry& registry);

 private:
  std::uint64_t version_ = 0;
};

}  // namespace engine
