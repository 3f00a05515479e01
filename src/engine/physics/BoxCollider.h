#pragma once
// A box collider: `size` is the full size in local metres, centred on `center`.

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class Registry;

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};  // local metres

  ColliderShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace engine
