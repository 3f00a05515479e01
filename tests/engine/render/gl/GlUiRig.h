#pragma once
// Draws UI items through the GL backend over an opaque black screen and reads the frame back, for
// the UI pass's tests: pixels are looked up with x right and y up from the bottom-left, like the
// UI's own coordinates.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UiDrawItem.h"
#include "support/GlPicture.h"
#include "support/GlTestContext.h"

namespace gl_ui_test {

using engine::Rect;
using engine::RenderFrame;
using engine::TextAnchor;
using engine::UiDrawItem;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// What the backend drew, read back; x right and y up from the bottom-left, like the UI.
struct Shot : testing_support::GlPicture {
  glm::vec4 At(int x, int y) const { return Pixel(x, y); }
  // Pixels whose red channel passes `threshold` (white text and panels on black), inside or
  // outside `area`.
  int Lit(const Rect& area, bool inside, float threshold = 0.15f) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (area.Contains({x + 0.5f, y + 0.5f}) == inside && At(x, y).r > threshold) ++n;
    return n;
  }
  // The coverage-weighted centre of the lit pixels.
  glm::vec2 Centroid() const {
    glm::vec2 sum(0.0f);
    float weight = 0.0f;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const float w = At(x, y).r;
        sum += w * glm::vec2(x + 0.5f, y + 0.5f);
        weight += w;
      }
    return weight > 0.0f ? sum / weight : glm::vec2(-1.0f);
  }
  float Coverage() const {
    float sum = 0.0f;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) sum += At(x, y).r;
    return sum;
  }
  // The smallest rectangle holding every lit pixel (empty when none).
  Rect LitBounds(float threshold = 0.15f) const {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (At(x, y).r > threshold) {
          lo = glm::min(lo, glm::vec2(x, y));
          hi = glm::max(hi, glm::vec2(x + 1, y + 1));
        }
    return hi.x < lo.x ? Rect{} : Rect::MinMax(lo, hi);
  }
};

inline UiDrawItem Panel(Rect rect, glm::vec4 color = glm::vec4(1.0f)) {
  UiDrawItem item;
  item.screenRect = rect;
  item.pivot = rect.center();
  item.color = color;
  return item;
}

inline UiDrawItem Label(Rect rect, std::string text, float size, TextAnchor alignment = TextAnchor::UpperLeft) {
  UiDrawItem item = Panel(rect);
  item.kind = UiDrawItem::Kind::Text;
  item.text = std::move(text);
  item.fontSize = size;
  item.alignment = alignment;
  return item;
}

// Draws `items` over an opaque black screen through the GL backend and reads the frame back.
struct UiRig {
  engine::gl::GlRenderBackend backend;
  bool open = false;
  UiRig() { open = backend.Open(); }

  Shot Draw(const std::vector<UiDrawItem>& items, int width = kWidth, int height = kHeight) {
    RenderFrame frame;
    frame.screenWidth = width;
    frame.screenHeight = height;
    frame.ui.push_back(Panel({0, 0, static_cast<float>(width), static_cast<float>(height)}, {0, 0, 0, 1}));
    frame.ui.insert(frame.ui.end(), items.begin(), items.end());
    backend.Draw(frame);
    Shot shot;
    backend.ReadPixels(shot.rgba, shot.width, shot.height);
    return shot;
  }
};

#define UI_RIG(rig)                                                      \
  GL_TEST_CONTEXT(context, ::gl_ui_test::kWidth, ::gl_ui_test::kHeight); \
  ::gl_ui_test::UiRig rig;                                               \
  ASSERT_TRUE(rig.open) << rig.backend.error()

}  // namespace gl_ui_test
