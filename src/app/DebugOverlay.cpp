#include "app/DebugOverlay.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/ui/UiPalette.h"

namespace app {

namespace {

// Sizes at a 720-pixel-high window, in pixels; taller windows scale them up.
constexpr float kReferenceHeight = 720.0f;
constexpr float kMargin = 12.0f;
constexpr float kPadding = 10.0f;
constexpr float kFontSize = 16.0f;
constexpr float kLineHeight = 22.0f;
constexpr float kPanelWidth = 250.0f;
constexpr float kCornerRadius = 10.0f;
// Above this a frame misses 60 Hz: the frame line turns to the warning colour.
constexpr float kSlowFrameMs = 1000.0f / 55.0f;

std::string Format(const char* pattern, double a, double b = 0.0) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// 1234567 as "1,234,567": triangle counts of a street run into the hundreds of thousands.
std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

void DebugOverlay::Sample(float frameSeconds, const engine::gl::GlFrameStats& stats, float physicsMs) {
  const float ms = std::max(frameSeconds, 0.0f) * 1000.0f;
  smoothedFrameMs_ = sampled_ ? smoothedFrameMs_ + kSmoothing * (ms - smoothedFrameMs_) : ms;
  sampled_ = true;
  stats_ = stats;
  physicsMs_ = physicsMs;
}

std::vector<std::string> DebugOverlay::Lines() const {
  const double fps = smoothedFrameMs_ > 0.0f ? 1000.0 / smoothedFrameMs_ : 0.0;
  return {
      Format("Frame %.1f ms (%.0f fps)", smoothedFrameMs_, fps),
      "Draw calls " + Grouped(stats_.drawCalls),
      "Triangles " + Grouped(stats_.triangles),
      Format("Physics step %.2f ms", physicsMs_),
  };
}

void DebugOverlay::Append(engine::RenderFrame& frame) const {
  if (!visible_ || frame.screenWidth <= 0 || frame.screenHeight <= 0) return;
  const float scale = std::max(1.0f, static_cast<float>(frame.screenHeight) / kReferenceHeight);
  const std::vector<std::string> lines = Lines();
  const float lineHeight = kLineHeight * scale;
  const float padding = kPadding * scale;
  const float width = kPanelWidth * scale;
  const float height = static_cast<float>(lines.size()) * lineHeight + 2.0f * padding;
  // Screen pixels have their origin at the bottom-left: the top-left corner is up at the height.
  const float left = kMargin * scale;
  const float top = static_cast<float>(frame.screenHeight) - kMargin * scale;
  // Drawn after everything the game shows and with the highest order a canvas could have.
  const int onTop = std::numeric_limits<int>::max();

  engine::UiDrawItem panel;
  panel.kind = engine::UiDrawItem::Kind::Image;
  panel.screenRect = {left, top - height, width, height};
  panel.pivot = panel.screenRect.center();
  panel.color = engine::UiPalette::panelDark;
  panel.cornerRadius = kCornerRadius * scale;
  panel.sortingOrder = onTop;
  frame.ui.push_back(panel);

  for (size_t i = 0; i < lines.size(); ++i) {
    engine::UiDrawItem line;
    line.kind = engine::UiDrawItem::Kind::Text;
    line.screenRect = {left + padding, top - padding - static_cast<float>(i + 1) * lineHeight, width - 2.0f * padding,
                       lineHeight};
    line.pivot = line.screenRect.center();
    line.text = lines[i];
    line.fontSize = kFontSize * scale;
    line.alignment = engine::TextAnchor::MiddleLeft;
    const bool slowFrame = i == 0 && smoothedFrameMs_ > kSlowFrameMs;
    line.color = slowFrame ? engine::UiPalette::warning : engine::UiPalette::text;
    line.sortingOrder = onTop;
    frame.ui.push_back(line);
  }
}

}  // namespace app
