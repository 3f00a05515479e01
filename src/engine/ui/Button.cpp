#include "engine/ui/Button.h"

#include "engine/core/Engine.h"

namespace engine {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke(engine());
  return true;
}

}  // namespace engine
