#pragma once
// Draws a mesh (built in code: buses, cars, people, trees, road ribbons) at its object's pose with
// its materials.

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

class Registry;

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;  // null draws nothing

  static void Register(Registry& registry);
};

}  // namespace engine
