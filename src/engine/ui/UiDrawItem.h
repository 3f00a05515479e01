#pragma once
// One thing for the renderer to draw over the 3D view: an image or a text, in screen pixels
// (bottom-left origin), with every colour already multiplied through (graphic colour, the tint of
// its control, the alpha of its canvas groups).

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  Rect screenRect;        // screen pixels
  glm::vec2 pivot{0.0f};  // screen pixels; rotation turns about it
  float rotation = 0.0f;  // degrees counter-clockwise
  glm::vec4 color{1.0f};
  int sortingOrder = 0;  // of the canvas it belongs to
  const GameObject* object = nullptr;

  // Images. No sprite: a plain rectangle of `color`.
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::Simple;
  float fillAmount = 1.0f;  // 0..1
  int fillMethod = 0;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float cornerRadius = 0.0f;  // screen pixels; 0 for sharp corners

  // Texts.
  std::string text;
  float fontSize = 0.0f;        // screen pixels (the text's size times the canvas scale factor)
  float bestFitMinSize = 0.0f;  // screen pixels; 0 when best fit is off
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  // A focused text field's label in the visible half of its blink: a caret follows the text.
  bool caret = false;
};

}  // namespace engine
