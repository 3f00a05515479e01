/*
 * Passes one Registry through the static Register of the UI component types in turn, so a single
 * call makes them known by name.
 */
#include "engine/core/Registry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Graphics before controls: a control's targetGraphic field names the Image type.
void RegisterUiComponents(Registry& registry) {
  RectTransform::Register(registry);
  Canvas::Register(registry);
  CanvasGroup::Register(registry);
  Image::Register(registry);
  Text::Register(registry);
  Button::Register(registry);
  Slider::Register(registry);
  Toggle::Register(registry);
  InputField::Register(registry);
  // Its own fields are two action lists, so the rule about graphics does not bind its place in the
  // order.
  PointerTrigger::Register(registry);
}

}  // namespace engine
