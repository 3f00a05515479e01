/*
 * Holds the two halves of the program that turns one vertex stream into UI pixels. The vertex
 * stage places corners and hands colour, UV, local position and shape on; the fragment stage uses
 * them to choose plain, sprite or glyph shading and then trims rounded corners. The `v_` outputs
 * and inputs must agree in name and type, so change both strings together.
 */
#include "engine/render/gl/GlUiShaders.h"

namespace engine::gl {

// Pixels map to clip space: in a viewport 800 wide, x = 0 gives -1, x = 200 gives -0.5 and x = 800
// gives 1.
const char* const kUiVertexShader = R"(
layout(location = 0) in vec2 a_position;  // framebuffer pixels, bottom-left origin
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;     // straight alpha
layout(location = 3) in vec2 a_local;     // pixels from the rectangle's centre, before rotation
layout(location = 4) in vec4 a_shape;     // half width, half height, corner radius, kind
uniform vec2 u_viewport;                  // framebuffer size in pixels
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_shape;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_shape = a_shape;
  gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The colour is premultiplied first, so later factors scale rgb and alpha together. Kinds are
// compared at 0.5 and 1.5 because they arrive as interpolated floats. For half size 50 x 20 and
// radius 8, the point (50, 0) has distance 0 and keeps half its colour; a zero radius skips this
// step.
const char* const kUiFragmentShader = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_shape;
uniform sampler2D u_image;   // premultiplied RGBA sprite texture
uniform sampler2D u_glyphs;  // glyph coverage in the red channel
out vec4 fragColor;

// Signed distance in pixels from the edge of a rectangle with rounded corners (negative inside).
float RoundedBoxDistance(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
  vec4 color = vec4(v_color.rgb * v_color.a, v_color.a);
  // Both are sampled so the lookups stay in uniform control flow. Neither texture has mipmaps:
  // level 0 is what texture() would pick, without working out a level for every pixel.
  vec4 texel = textureLod(u_image, v_uv, 0.0);
  float coverage = textureLod(u_glyphs, v_uv, 0.0).r;
  float kind = v_shape.w;
  if (kind > 1.5) {
    color *= coverage;
  } else if (kind > 0.5) {
    color *= texel;
  }
  if (v_shape.z > 0.0) {
    // One pixel of anti-aliasing straddling the edge.
    color *= clamp(0.5 - RoundedBoxDistance(v_local, v_shape.xy, v_shape.z), 0.0, 1.0);
  }
  fragColor = color;
}
)";

}  // namespace engine::gl
