#pragma once
// Where a UI element sits in its canvas: the layout step shared by RectTransform (one element,
// walking up to its canvas) and the UiSystem (every element, walking down from each canvas).
//
// Canvas units are reference pixels: a 1280x720 reference canvas is 1280 units wide at any screen
// size, and the canvas scale factor turns units into screen pixels.

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

struct RectFrame {
  glm::vec2 origin{0.0f};  // the element's pivot, in canvas units from the canvas's bottom-left
  glm::vec2 scale{1.0f};   // canvas units per local unit (the Transform scales down the chain)
  Rect local;              // the element's own rectangle, relative to its pivot, in local units
  float rotation = 0.0f;   // degrees counter-clockwise, summed down the chain; turns the children's places

  // The element's rectangle in canvas units.
  Rect World() const;

  // The frame of a root canvas `size` units large.
  static RectFrame Root(glm::vec2 size);
  // The frame of `child` inside `parent`: from its RectTransform, or filling the parent when the
  // object has none (a plain grouping object).
  static RectFrame Child(const RectFrame& parent, const GameObject& child);
};

}  // namespace engine
