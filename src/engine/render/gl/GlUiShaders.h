#pragma once
// The GLSL ES 3.00 sources of the UI pass (without the version line; GlProgram adds it).
//
// One program draws everything, so a screen of panels, sprites and texts batches into few draws:
// each vertex says what it is (shape.w: 0 plain colour, 1 sprite texel, 2 glyph coverage) and, for
// rounded rectangles, where it sits relative to the rectangle's centre and how round the corners
// are. Colours leave the shader premultiplied by alpha.

namespace engine::gl {

extern const char* const kUiVertexShader;
extern const char* const kUiFragmentShader;

}  // namespace engine::gl
