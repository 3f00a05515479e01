/*
 * Tints the target image by state, with disabled winning over pressed. Press, lift and enabling
 * apply the tint at once, and LateUpdate repeats it, so changed fields or groups need no call of
 * their own.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

const Selectable::Found& Selectable::found() const {
  const std::uint64_t version = world().version();
  // The version starts at the largest 64-bit value, so a fresh component or a copy looks things up
  // on first use.
  if (found_.version != version) {
    found_.version = version;
    found_.image = gameObject().GetComponent<Image>();
    CanvasGroup::Collect(gameObject(), found_.groups, found_.levelEnds);
  }
  return found_;
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  const Found& f = found();
  return CanvasGroup::AllowsInteraction(f.groups, f.levelEnds);
}

Image* Selectable::target() const {
  if (Image* image = targetGraphic.Get()) return image;
  return found().image;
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
  // PointerDispatcher sends no up to a disabled component, so the press has to be dropped here.
  pressed_ = false;
  if (Image* image = target()) image->tint = glm::vec4(1.0f);
}

}  // namespace engine
