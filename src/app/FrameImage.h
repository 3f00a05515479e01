#pragma once
// One drawn frame read back from the window: RGBA8, top row first, as image files store it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

struct FrameImage {
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
  // The pixel at column x, row y (row 0 at the top).
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

}  // namespace app
