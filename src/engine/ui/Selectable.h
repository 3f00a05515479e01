#pragma once
// The shared part of controls a finger can use (Button, Slider, Toggle, InputField): whether it
// takes touches, and the colour its target image shows for its state.

#include <concepts>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Registry;
template <class T>
class TypeBuilder;

class Image;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  // The image tinted by state; the Image on this object when empty.
  Ref<Image> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // interactable, active and enabled, and no CanvasGroup above it turns interaction off.
  bool IsInteractable() const;
  // A finger went down on it and has not been lifted.
  bool isPressed() const { return pressed_; }

  unsigned HandledPointerEvents() const override { return PointerEvents::Press; }
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  void OnEnable() override;
  void OnDisable() override;
  // The tint follows the state once a frame, after the game's Update has had its say.
  void LateUpdate() override { ApplyTint(); }

  // The fields every control shares, for the registration of each control type.
  template <std::derived_from<Selectable> T>
  static void Fields(TypeBuilder<T>& type) {
    type.Field("interactable", static_cast<bool T::*>(&Selectable::interactable))
        .Field("targetGraphic", static_cast<Ref<Image> T::*>(&Selectable::targetGraphic))
        .Field("normalColor", static_cast<glm::vec4 T::*>(&Selectable::normalColor))
        .Field("pressedColor", static_cast<glm::vec4 T::*>(&Selectable::pressedColor))
        .Field("disabledColor", static_cast<glm::vec4 T::*>(&Selectable::disabledColor));
  }

 protected:
  Image* target() const;
  void ApplyTint();

 private:
  bool pressed_ = false;
};

}  // namespace engine
