#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Low gives up sun shadows (a second pass over the world) and most of the distance, where a weak
// machine spends its time; medium keeps shadows at half the detail. The map covers the 80 m the
// shadows reach (GlScenePass), so 1024 texels give about 15 cm each.
constexpr int kMediumShadowMap = 512;
constexpr int kHighShadowMap = 1024;
constexpr float kLowDrawDistance = 220.0f;
constexpr float kMediumDrawDistance = 400.0f;

}  // namespace

RenderSettings RenderSettings::ForQuality(int level, float resolutionScale) {
  RenderSettings s;
  s.resolutionScale = std::isfinite(resolutionScale) ? std::clamp(resolutionScale, 0.25f, 1.0f) : 1.0f;
  switch (std::clamp(level, kLow, kHigh)) {
    case kLow:
      s.shadowMapSize = 0;
      s.drawDistance = kLowDrawDistance;
      break;
    case kMedium:
      s.shadowMapSize = kMediumShadowMap;
      s.drawDistance = kMediumDrawDistance;
      break;
    default:
      s.shadowMapSize = kHighShadowMap;
      s.drawDistance = 0.0f;
      break;
  }
  return s;
}

}  // namespace engine
