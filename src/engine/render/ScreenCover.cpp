#include "engine/render/ScreenCover.h"

#include <algorithm>

namespace engine {

namespace {

// Whether `item` paints every pixel of the screen with its one colour.
bool SpansScreen(const UiDrawItem& item, int width, int height) {
  if (item.kind != UiDrawItem::Kind::Image || item.sprite != nullptr) return false;  // a sprite may have holes
  if (item.imageType != ImageType::Simple || item.rotation != 0.0f || item.cornerRadius > 0.0f) return false;
  const glm::vec2 lo = item.screenRect.min();
  const glm::vec2 hi = item.screenRect.max();
  return lo.x <= 0.0f && lo.y <= 0.0f && hi.x >= static_cast<float>(width) && hi.y >= static_cast<float>(height);
}

}  // namespace

float ScreenCover::VisibleShare(const std::vector<UiDrawItem>& ui, int width, int height) {
  float share = 1.0f;
  for (const UiDrawItem& item : ui)
    if (SpansScreen(item, width, height)) share *= 1.0f - std::clamp(item.color.a, 0.0f, 1.0f);
  return share;
}

}  // namespace engine
