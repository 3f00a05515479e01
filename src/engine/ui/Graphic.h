#pragma once
// Something a canvas draws in its rectangle: the shared part of Image and Text.

#include <concepts>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Registry;
template <class T>
class TypeBuilder;

class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};      // r, g, b, a in 0..1
  bool raycastTarget = true;  // takes touches (and so hides what lies under it)

  // The colour a control lays over this graphic for its state (pressed, disabled); not saved.
  glm::vec4 tint{1.0f};

  // color times tint.
  glm::vec4 DrawColor() const { return color * tint; }
  // The object's RectTransform, or nullptr when the graphic fills its parent.
  RectTransform* rectTransform() const;
  // The fields every graphic shares, for the registration of each graphic type.
  template <std::derived_from<Graphic> T>
  static void Fields(TypeBuilder<T>& type) {
    type.Field("color", static_cast<glm::vec4 T::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
  }
};

}  // namespace engine
