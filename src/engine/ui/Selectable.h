#pragma once
// The shared part of controls a finger can use (Button, Slider, Toggle, InputField): whether it
// takes touches, and the colour its target image shows for its state.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Registry;
template <class T>
class TypeBuilder;

class CanvasGroup;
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
  // What the checks of every frame found on and above the object, kept while the world's finds
  // give the same (World::version); a copy of the component finds again.
  struct Found {
    Found() = default;
    Found(const Found&) {}
    Found& operator=(const Found&) { return *this; }
    std::uint64_t version = ~std::uint64_t{0};
    Image* image = nullptr;            // the Image on this object
    std::vector<CanvasGroup*> groups;  // CanvasGroup::Collect's
    std::vector<size_t> levelEnds;
  };
  const Found& found() const;

  bool pressed_ = false;
  mutable Found found_;
};

}  // namespace engine
