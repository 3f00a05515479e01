#pragma once
// A frame read back from a GL backend (top row first, RGBA8), addressed from the bottom-left like
// screen points and touches.

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

struct GlPicture {
  std::vector<std::uint8_t> rgba;
  int width = 0;
  int height = 0;

  glm::vec4 Pixel(int x, int y) const {
    const size_t row = static_cast<size_t>(height - 1 - y);
    const std::uint8_t* p = rgba.data() + (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  }
};

}  // namespace testing_support
