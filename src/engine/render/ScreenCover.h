#pragma once
// How much of the 3D view the UI lets through: the panels and dimming backdrops that span the
// whole screen each hide their alpha's share of what lies behind them, so that a view under an
// opaque one need not be drawn at all and one under a dark backdrop can be drawn cheaply.

#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {

struct ScreenCover {
  // 0..1: the share of the 3D view's light left after every plain, unrotated, square-cornered image
  // of `ui` that covers the whole `width` x `height` screen. 1 when none does.
  static float VisibleShare(const std::vector<UiDrawItem>& ui, int width, int height);
};

}  // namespace engine
