/*
 * Hands the registry to the Register function of seven render component types in turn, so that one
 * call makes them all known to it; another render component type would need its own line here.
 */
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RoadRenderer.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterRenderComponents(Registry& registry) {
  MeshRenderer::Register(registry);
  LineRenderer::Register(registry);
  Camera::Register(registry);
  Light::Register(registry);
  Environment::Register(registry);
  RoadRenderer::Register(registry);
  ParticleSystem::Register(registry);
}

}  // namespace engine
