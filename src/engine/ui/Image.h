#pragma once
// A sprite (or a plain colour when there is none) stretched over its rectangle. Filled images
// show only `fillAmount` of the sprite: gauges, timers, progress bars.

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Registry;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

// How a filled image grows; fillOrigin then names the edge or corner it grows from:
//   Horizontal  0 left, 1 right
//   Vertical    0 bottom, 1 top
//   Radial90    about a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
//   Radial180   about the middle of an edge: 0 bottom, 1 left, 2 top, 3 right
//   Radial360   about the centre, starting towards: 0 bottom, 1 right, 2 top, 3 left
// fillClockwise says which way the radial fills turn as fillAmount grows (as seen on screen).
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
  // Rounds the corners (canvas units, before the element's own scale): large rounded buttons and
  // panels without a sprite. 0 keeps sharp corners; more than half the short side makes a pill.
  float cornerRadius = 0.0f;

  // fillAmount clamped to 0..1.
  float clampedFill() const;

  static void Register(Registry& registry);
};

}  // namespace engine
