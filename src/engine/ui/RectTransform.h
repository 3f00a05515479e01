#pragma once
// The rectangle of a UI element, anchored in its parent's rectangle (every UI object has one).
//
// Layout, in canvas units (reference pixels):
//   anchorMin, anchorMax  fractions (0..1) of the parent's rectangle; equal anchors pin a point,
//                         different ones stretch the element with the parent
//   pivot                 the point of the element (0..1 of its own size) that the anchors place
//   anchoredPosition      the pivot's offset from its anchored resting place
//   sizeDelta             the element's size minus the size between its anchors
// The Transform's scale (x, y) scales the element and its children about the pivot; its z
// rotation turns the drawing and carries the children's places round the pivot, while each
// element's hit rectangle stays upright around its (carried) place. The Transform's position is
// not used by the layout.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectFrame.h"

namespace engine {

class Registry;

class Canvas;

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // Own rectangle relative to the pivot, in local canvas units (before the Transform's scale).
  Rect rect() const { return Frame().local; }
  // The rectangle in canvas units, measured from the canvas's bottom-left corner.
  Rect WorldRect() const { return Frame().World(); }
  // The rectangle in screen pixels (bottom-left origin): WorldRect times the canvas scale factor.
  Rect ScreenRect() const;
  // The layout frame through the parent chain up to the root canvas.
  RectFrame Frame() const;
  // The root canvas this element is laid out in; nullptr outside any canvas (then canvas units
  // are screen pixels and the screen is the root rectangle).
  Canvas* canvas() const;

  // Anchors, pivot and size in one call, for code that builds UI.
  void Set(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue, glm::vec2 position,
           glm::vec2 size);
  // Stretches over the whole parent rectangle.
  void Stretch();

  static void Register(Registry& registry);
};

}  // namespace engine
