#pragma once
// The root of a screen of UI, drawn over the 3D view. Its rectangle is the whole screen.
//
// With scaleWithScreenSize the layout is made for `referenceResolution` and scaled to the screen:
// the factor blends, in log space, the width ratio and the height ratio by matchWidthOrHeight
// (0 follows the width, 1 the height, 0.5 between). Without it, scaleFactor is used as it is.
// Canvases draw in sortingOrder (higher on top); a canvas inside another canvas is laid out and
// drawn as part of the outer one.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Registry;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool scaleWithScreenSize = true;
  glm::vec2 referenceResolution{1280.0f, 720.0f};  // reference pixels
  float matchWidthOrHeight = 0.5f;
  float constantScaleFactor = 1.0f;  // used when scaleWithScreenSize is off

  // Screen pixels per canvas unit at the current screen size.
  float scaleFactor() const;
  // The canvas's size in canvas units (the screen size divided by the scale factor).
  glm::vec2 size() const;
  // The screen size in pixels (engine.device()).
  glm::vec2 screenSize() const;
  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;

  // The outermost canvas at or above `object`, or nullptr.
  static Canvas* RootOf(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;

  static void Register(Registry& registry);
};

}  // namespace engine
