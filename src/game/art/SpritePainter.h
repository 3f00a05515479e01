#pragma once
// Small pictures drawn in code for the UI (the reward chest, the level lists' stars and padlocks):
// shapes as signed distances in pixels, painted over each other with one pixel of soft edge.

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace game::art {

// Coverage of a point `d` pixels outside a shape (negative inside), over one pixel.
float Cover(float d);

// Signed distance to a box centred on `c` with half extents `h`, its corners rounded by `r`.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 h, float r = 0.0f);

// `colour` over `pixel` (straight alpha), so a see-through glow keeps its own colour on the clear
// background instead of darkening towards black.
void Paint(glm::vec4& pixel, const glm::vec4& colour, float cover);

// A picture `w` by `h` pixels named `name` (its texture too); `draw` colours the point p (pixel
// centres, y up from the bottom).
std::shared_ptr<engine::Sprite> Picture(std::string_view name, int w, int h,
                                        const std::function<glm::vec4(glm::vec2)>& draw);

}  // namespace game::art
