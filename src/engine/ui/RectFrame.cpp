#include "engine/ui/RectFrame.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectFrame::World() const { return Rect::MinMax(origin + scale * local.min(), origin + scale * local.max()); }

RectFrame RectFrame::Root(glm::vec2 size) {
  RectFrame f;
  f.local = Rect{0.0f, 0.0f, size.x, size.y};
  return f;
}

RectFrame RectFrame::Child(const RectFrame& parent, const GameObject& child) {
  const RectTransform* rt = child.GetComponent<RectTransform>();
  const glm::vec2 anchorMin = rt ? rt->anchorMin : glm::vec2(0.0f);
  const glm::vec2 anchorMax = rt ? rt->anchorMax : glm::vec2(1.0f);
  const glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
  const glm::vec2 anchoredPosition = rt ? rt->anchoredPosition : glm::vec2(0.0f);
  const glm::vec2 sizeDelta = rt ? rt->sizeDelta : glm::vec2(0.0f);

  // Anchors are fractions of the parent's rectangle; the pivot's resting place is the point between
  // the anchors that the pivot names, moved by anchoredPosition.
  const glm::vec2 lo = parent.local.min() + parent.local.size() * anchorMin;
  const glm::vec2 hi = parent.local.min() + parent.local.size() * anchorMax;
  const glm::vec2 size = (hi - lo) + sizeDelta;
  const glm::vec2 pivotInParent = lo + (hi - lo) * pivot + anchoredPosition;

  const Transform& t = child.transform();
  RectFrame f;
  // A turned parent carries its children round its pivot with it (a dial's marks, a wheel's rim).
  glm::vec2 offset = parent.scale * pivotInParent;
  if (parent.rotation != 0.0f) {
    const float radians = glm::radians(parent.rotation);
    const float c = std::cos(radians), s = std::sin(radians);
    offset = {c * offset.x - s * offset.y, s * offset.x + c * offset.y};
  }
  f.origin = parent.origin + offset;
  f.scale = parent.scale * glm::vec2(t.localScale());
  f.local = Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  f.rotation = parent.rotation + t.localEulerAngles().z;
  return f;
}

}  // namespace engine
