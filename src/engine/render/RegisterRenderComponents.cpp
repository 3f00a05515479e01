#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RoadRenderer.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

namespace {
using MaterialList = std::vector<std::shared_ptr<Material>>;

// The fields every renderer shares; they live on Renderer, so the member type is named for the
// registry's sake.
template <class T>
TypeBuilder<T>& RendererFields(TypeBuilder<T>& builder) {
  return builder.template Field<MaterialList>("materials", &T::materials)
      .template Field<bool>("castShadows", &T::castShadows)
      .template Field<bool>("receiveShadows", &T::receiveShadows);
}
}  // namespace

void RegisterRenderComponents(Registry& registry) {
  auto mesh = registry.Add<MeshRenderer>("MeshRenderer");
  RendererFields(mesh).Field("mesh", &MeshRenderer::mesh);

  auto line = registry.Add<LineRenderer>("LineRenderer");
  RendererFields(line)
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Op("SetPositionCount", &LineRenderer::SetPositionCount)
      .Op("SetPosition", &LineRenderer::SetPosition)
      .Op("SetColor", &LineRenderer::SetColor)
      .Op("SetWidth", &LineRenderer::SetWidth);

  registry.Add<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)  // 1 sky, 2 solid colour, 3 depth only, 4 nothing
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("rect", &Camera::rect);

  registry.Add<Light>("Light")
      .Field("type", &Light::type)  // 0 spot, 1 directional, 2 point
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows)  // 0 none, 1 hard, 2 soft
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle);

  registry.Add<Environment>("Environment")
      .Field("preset", &Environment::preset)  // 0 countryside, 1 snow, 2 desert city
      .Field("skyTopColor", &Environment::skyTopColor)
      .Field("skyHorizonColor", &Environment::skyHorizonColor)
      .Field("groundColor", &Environment::groundColor)
      .Field("fogColor", &Environment::fogColor)
      .Field("fogStart", &Environment::fogStart)
      .Field("fogEnd", &Environment::fogEnd)
      .Field("ambientColor", &Environment::ambientColor)
      .Op("ApplyPreset", &Environment::ApplyPreset);

  registry.Add<RoadRenderer>("RoadRenderer")
      .Field("points", &RoadRenderer::points)
      .Field("width", &RoadRenderer::width)
      .Field("lanes", &RoadRenderer::lanes)
      .Field("markings", &RoadRenderer::markings)
      .Field("kerbs", &RoadRenderer::kerbs)
      .Field("closed", &RoadRenderer::closed)
      .Field("surfaceColor", &RoadRenderer::surfaceColor)
      .Op("Rebuild", &RoadRenderer::Rebuild);
}

}  // namespace engine
