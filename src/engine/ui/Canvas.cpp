/*
 * Converts the device's pixel size into canvas units and looks up the hierarchy for enclosing
 * canvases. The size and scale are worked out from the device and the fields on each call, so
 * nothing here needs refreshing after a resize. Enabling and disabling enter and remove the canvas
 * in the engine's UI system.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiSystem.h"

namespace engine {

glm::vec2 Canvas::screenSize() const {
  // At least one pixel each way, so the ratios in scaleFactor stay above zero and log2 stays
  // finite.
  const Device& device = engine().device();
  return {static_cast<float>(std::max(device.screenWidth, 1)), static_cast<float>(std::max(device.screenHeight, 1))};
}

float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
    return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
  const glm::vec2 screen = screenSize();
  // Blending in log space keeps the factor symmetric: twice as wide and half as high gives 1 at 0.5.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // For a 1280x720 reference, a 2560x720 screen gives logs 1 and 0; at match 0.5 the factor is
  // 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>() != nullptr) return false;
  return true;
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* found = nullptr;
  // Later finds overwrite earlier ones on the way up, so the outermost wins.
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

void Canvas::OnEnable() { engine().ui().AddCanvas(*this); }
void Canvas::OnDisable() { engine().ui().RemoveCanvas(*this); }

void Canvas::Register(Registry& registry) {
  registry.Add<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::constantScaleFactor);
}

}  // namespace engine
