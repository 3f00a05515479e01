#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// A field declared in a base class, seen as a field of the registered class.
template <class Derived, class F, class Base>
F Derived::*As(F Base::*member) {
  return static_cast<F Derived::*>(member);
}

template <class T>
void GraphicFields(TypeBuilder<T>& b) {
  b.Field("color", As<T>(&Graphic::color)).Field("raycastTarget", As<T>(&Graphic::raycastTarget));
}

template <class T>
void SelectableFields(TypeBuilder<T>& b) {
  b.Field("interactable", As<T>(&Selectable::interactable))
      .Field("targetGraphic", As<T>(&Selectable::targetGraphic))
      .Field("normalColor", As<T>(&Selectable::normalColor))
      .Field("pressedColor", As<T>(&Selectable::pressedColor))
      .Field("disabledColor", As<T>(&Selectable::disabledColor));
}

void RegisterLayout(Registry& registry) {
  registry.Add<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Op("Stretch", &RectTransform::Stretch);
  registry.Add<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::constantScaleFactor);
  registry.Add<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void RegisterGraphics(Registry& registry) {
  auto image = registry.Add<Image>("Image");
  GraphicFields(image);
  image.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("cornerRadius", &Image::cornerRadius);
  auto text = registry.Add<Text>("Text");
  GraphicFields(text);
  text.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("bestFit", &Text::bestFit)
      .Field("bestFitMinSize", &Text::bestFitMinSize);
}

}  // namespace

// Graphics before controls: a control's targetGraphic field names the Image type. The controls'
// values are registered here, where their private storage is visible (they have setters in code).
void RegisterUiComponents(Registry& registry) {
  RegisterLayout(registry);
  RegisterGraphics(registry);
  auto button = registry.Add<Button>("Button");
  SelectableFields(button);
  button.Field("onClick", &Button::onClick).Op("Press", &Button::Press);

  auto slider = registry.Add<Slider>("Slider");
  SelectableFields(slider);
  slider.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Op("SetValue", &Slider::SetValue)
      .Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);

  auto toggle = registry.Add<Toggle>("Toggle");
  SelectableFields(toggle);
  toggle.Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Op("SetIsOn", &Toggle::SetIsOn);

  auto field = registry.Add<InputField>("InputField");
  SelectableFields(field);
  field.Field("text", &InputField::text_)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Op("SetText", &InputField::SetText)
      .Op("ActivateInputField", &InputField::ActivateInputField)
      .Op("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace engine
