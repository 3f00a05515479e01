/*
 * Binds the light's settings to scene field names. The component only holds data: nothing here
 * checks ranges or acts when a value changes.
 */
#include "engine/render/Light.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

namespace engine {

void Light::Register(Registry& registry) {
  registry.Add<Light>("Light")
      .Field("type", &Light::type)  // 0 spot, 1 directional, 2 point
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows)  // 0 none, 1 hard, 2 soft
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
