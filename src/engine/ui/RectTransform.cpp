/*
 * Works out an element's place afresh on each call: Frame gathers the objects from this one up to
 * the root canvas, then applies RectFrame::Child from the top down. ScreenRect scales that result
 * to pixels. No layout is stored, so a changed anchor or parent shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* RectTransform::canvas() const { return Canvas::RootOf(gameObject()); }

RectFrame RectTransform::Frame() const {
  Canvas* root = canvas();
  // The chain from just below the root down to this element.
  std::vector<const GameObject*> chain;
  // The root is left out of the chain because RectFrame::Root stands for it; without a canvas, top
  // is null and the walk takes in the topmost parent too.
  const Transform* top = root ? &root->transform() : nullptr;
  for (const Transform* t = &transform(); t != top; t = t->parent()) chain.push_back(&t->gameObject());

  RectFrame frame;
  if (root != nullptr) {
    frame = RectFrame::Root(root->size());
  } else {
    const Device& device = engine().device();
    frame = RectFrame::Root(glm::vec2(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)));
  }
  // Read in reverse, since a child's frame needs its parent's finished first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = RectFrame::Child(frame, **it);
  return frame;
}

Rect RectTransform::ScreenRect() const {
  const Rect world = WorldRect();
  const Canvas* root = canvas();
  const float s = root ? root->scaleFactor() : 1.0f;
  // With a scale factor of 1.5, x = 100 and width = 200 become 150 and 300.
  return Rect{world.x * s, world.y * s, world.width * s, world.height * s};
}

void RectTransform::Set(glm::vec2 anchorMinValue, glm::vec2 anchorMaxValue, glm::vec2 pivotValue, glm::vec2 position,
                        glm::vec2 size) {
  anchorMin = anchorMinValue;
  anchorMax = anchorMaxValue;
  pivot = pivotValue;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch() {
  Set(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));
}

void RectTransform::Register(Registry& registry) {
  registry.Add<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Op("Stretch", &RectTransform::Stretch);
}

}  // namespace engine
