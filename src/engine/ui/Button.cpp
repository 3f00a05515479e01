/*
 * Puts a tap and a scripted press through the same interactability check before running onClick,
 * and registers the type's field and operation.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

namespace engine {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke(engine());
  return true;
}

void Button::Register(Registry& registry) {
  auto type = registry.Add<Button>("Button");
  Fields(type);
  type.Field("onClick", &Button::onClick).Op("Press", &Button::Press);
}

}  // namespace engine
