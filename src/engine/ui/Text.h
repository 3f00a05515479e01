#pragma once
// A line or paragraph of text in one bold or regular sans-serif, placed in its rectangle.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Registry;

// Where the text sits in its rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() { color = glm::vec4(0.2f, 0.2f, 0.2f, 1.0f); }

  std::string text;
  int fontSize = 14;  // canvas units (reference pixels)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  // Shrinks the text down to bestFitMinSize when it does not fit; fontSize is then the largest size.
  bool bestFit = false;
  int bestFitMinSize = 10;

  static void Register(Registry& registry);
};

}  // namespace engine
