/*
 * Registers the mesh renderer, adding its mesh to the fields that the shared Fields helper sets
 * up.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/render/MaterialCodec.h"

namespace engine {

void MeshRenderer::Register(Registry& registry) {
  auto type = registry.Add<MeshRenderer>("MeshRenderer");
  Fields(type).Field("mesh", &MeshRenderer::mesh);
}

}  // namespace engine
