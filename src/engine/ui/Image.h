#pragma once
// A sprite (or a plain colour when there is none) stretched over its rectangle. Filled images
// show only `fillAmount` of the sprite: gauges, timers, progress bars.

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

// How a filled image grows; fillOrigin then names the edge or corner it grows from
// (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left).
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1.0f;  // 0..1; values outside are drawn clamped
  int fillMethod = static_cast<int>(FillMethod::Radial360);
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // fillAmount clamped to 0..1.
  float clampedFill() const;
};

}  // namespace engine
