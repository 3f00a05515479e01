#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::target() const {
  if (Image* image = targetGraphic.Get()) return image;
  return gameObject().GetComponent<Image>();
}

void Selectable::ApplyTint() {
  Image* image = target();
  if (image == nullptr) return;
  if (!IsInteractable())
    image->tint = disabledColor;
  else
    image->tint = pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnEnable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Image* image = target()) image->tint = glm::vec4(1.0f);
}

}  // namespace engine
