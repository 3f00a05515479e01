/*
 * Supplies the fill amount limited to 0..1 and registers the image's fields after those shared by
 * every graphic.
 */
#include "engine/ui/Image.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {

// A stored 1.3 comes back as 1 while the field itself keeps 1.3.
float Image::clampedFill() const { return std::clamp(fillAmount, 0.0f, 1.0f); }

void Image::Register(Registry& registry) {
  auto type = registry.Add<Image>("Image");
  Fields(type);
  type.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("cornerRadius", &Image::cornerRadius);
}

}  // namespace engine
